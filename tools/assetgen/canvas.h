// What a painter draws into: one Cairo surface the size of the frame, the point
// the game places on the object, and a random stream fixed per frame.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

struct Rng {
    std::uint64_t state;
    std::uint32_t next();
    double uniform();                   // [0, 1)
    double range(double low, double high);
};

struct Colour {
    double r, g, b;
};
Colour rgb(int r, int g, int b);
Colour mix(Colour a, Colour b, double t);
Colour shade(Colour c, double factor);  // >1 lighter, <1 darker

// Ground footprint of a placed object in frame texels (world box / draw scale).
struct Box {
    double x0, y0, x1, y1;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    double centreX() const { return (x0 + x1) / 2; }
    double centreY() const { return (y0 + y1) / 2; }
};

struct Canvas {
    cairo_t* cr;
    int width;
    int height;
    double ox;  // the object's position inside the frame
    double oy;
    int a;      // painter parameters (direction, variant, kind ...)
    int b;
    Box footprint;
    Rng rng;
};

using Painter = void (*)(Canvas&);

// Small drawing vocabulary shared by the painters.
void setColour(cairo_t* cr, Colour c, double alpha = 1.0);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void fillStroke(cairo_t* cr, Colour fill, Colour line, double lineWidth);
void softBlob(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c, double alpha);
void glow(cairo_t* cr, double cx, double cy, double radius, Colour c, double alpha);
void blobPath(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int lobes, double wobble);
void centredText(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold, double maxWidth = 0);
