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
// The shadow of a lobed mass on the ground: black, `alpha` deep toward its side away
// from the light, and fading to nothing across the outer `rim` texels within blobPath's
// outline.
void lobedShadow(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int lobes, double wobble, double alpha,
                 double rim);
void centredText(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold, double maxWidth = 0);

// The one light of every picture: high in the upper left (north-west) of the
// screen, however a unit is turned. Sides facing it are lighter; shadows fall
// to the lower right.
struct Direction {
    double x, y;
};
Direction towardLight(cairo_t* cr);  // unit vector in the current user space

// Fill the current path (kept for a stroke) with `c`: a flat face lighter on its
// side toward the light, or a rounded body with a highlight toward the light and
// its far rim in shade. `contrast` is how far the ends move from `c`.
void litFill(cairo_t* cr, Colour c, double contrast = 0.2);
void roundFill(cairo_t* cr, Colour c, double contrast = 0.35);
void litFillStroke(cairo_t* cr, Colour fill, Colour line, double lineWidth, double contrast = 0.2);
void roundFillStroke(cairo_t* cr, Colour fill, Colour line, double lineWidth, double contrast = 0.35);

// The shadow the current path casts on the ground, `distance` texels away from
// the light; the path is kept.
void castShadow(cairo_t* cr, double distance, double alpha = 0.3);
