// Flat things on the ground: blood and goo, scorches, mud, road dashes, shadows,
// clouds, and the debris pieces thrown by blasts.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/painters.h"

namespace {

// Kind 1 and kind 2 each get their own colour; every other value, including zero and negatives,
// falls to the default dark red.
Colour splatColour(int kind) {
    switch (kind) {
    case 1: return rgb(138, 175, 48);
    case 2: return rgb(239, 156, 106);
    default: return rgb(148, 46, 22);
    }
}

}  // namespace

// A wet splat: the pool, droplets flung round it, and a glossy highlight toward
// the light. Everything stays a texel inside even the smallest frames.
void paintSplat(Canvas& c) {
    const Colour base = splatColour(c.a);
    const double cx = c.width / 2.0, cy = c.height / 2.0;
    // The 1.35 divisor matches the 0.35 wobble passed to blobPath on the next line, so the bulging
    // pool fits. The 0.95 adds a little more margin. For a width of 32: cx is 16, and rx is (16 −
    // 1.5) / 1.35 × 0.95 ≈ 10.2, so the pool's own radius is about 7.65.
    const double rx = (cx - 1.5) / 1.35 * 0.95, ry = (cy - 1.5) / 1.35 * 0.95;
    blobPath(c.cr, c.rng, cx, cy, rx * 0.75, ry * 0.75, 9, 0.35);
    setColour(c.cr, shade(base, 0.85), 0.95);
    cairo_fill(c.cr);
    // Three droplets plus next() modulo five: 3 to 7 for a non-negative draw.
    const int drops = 3 + int(c.rng.next() % 5);
    for (int k = 0; k < drops; ++k) {
        // The droplet radius grows with the frame once it is wider than 24 texels. At width 48 the
        // factor is 2, so r is 1 to 3; at 24 or less, r stays 0.5 to 1.5.
        const double angle = c.rng.range(0, 2 * M_PI), r = c.rng.range(0.5, 1.5) * std::max(1.0, c.width / 24.0);
        // `reach` is the largest fraction of rx/ry at which a droplet of radius r still ends 1.5
        // texels inside the frame. For width 32 and r = 1: (16 − 1.5 − 1) / 10.2 ≈ 1.32. The
        // centre then lies at most 13.5 from the middle, and its edge at 14.5. Droplets land
        // between 70% and 100% of that reach.
        const double reach = std::min((cx - 1.5 - r) / rx, (cy - 1.5 - r) / ry), dist = c.rng.range(0.7, 1.0) * reach;
        ellipsePath(c.cr, cx + std::cos(angle) * rx * dist, cy + std::sin(angle) * ry * dist, r, r);
        cairo_fill(c.cr);
    }
    // The lighter inner blob is shifted up and left. It sits under the gloss drawn next, so the
    // splat reads as lit from that side.
    blobPath(c.cr, c.rng, cx - rx * 0.15, cy - ry * 0.15, rx * 0.35, ry * 0.3, 7, 0.3);
    setColour(c.cr, shade(base, 1.2), 0.7);
    cairo_fill(c.cr);
    // The floors of 0.6 and 0.5 keep the white gloss visible on tiny frames, where rx × 0.12 would
    // shrink below a texel.
    ellipsePath(c.cr, cx - rx * 0.3, cy - ry * 0.3, std::max(0.6, rx * 0.12), std::max(0.5, ry * 0.08));
    setColour(c.cr, {1, 1, 1}, 0.45);
    cairo_fill(c.cr);
}

// Burnt ground: a blotchy ring of soot fading out into the ground, a charred
// middle with a shallow crater of grey ash, and specks thrown out by the blast.
void paintScorch(Canvas& c) {
    cairo_t* cr = c.cr;
    // r is 44% of the shorter side, so the charred body, sweeps and most specks sit within the
    // frame's inscribed circle.
    const double cx = c.width / 2.0, cy = c.height / 2.0, r = std::min(c.width, c.height) * 0.44;
    const Colour soot = rgb(24, 18, 13), ash = rgb(112, 104, 94);
    // Soot blobs sit 0.35–0.6 r out, with radii up to 0.45 r, so the ragged edge reaches roughly
    // one r from the centre.
    for (int k = 0; k < 9; ++k) {  // the blotchy outer edge
        const double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(0.35, 0.6) * r;
        softBlob(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * c.rng.range(0.3, 0.45), r * c.rng.range(0.25, 0.4), soot, 0.4);
    }
    blobPath(cr, c.rng, cx, cy, r * 0.72, r * 0.68, 11, 0.16);  // the charred body
    // The gradient runs to 0.8 r, past the body's 0.72 r, so the edge is not cut to zero. At 0.72
    // r (stop 0.9), alpha is 0.8 − 0.7 × 0.75 ≈ 0.275, between the 0.6 and 1.0 stops.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.8);
    cairo_pattern_add_color_stop_rgba(body, 0, soot.r, soot.g, soot.b, 0.92);
    cairo_pattern_add_color_stop_rgba(body, 0.6, soot.r, soot.g, soot.b, 0.8);
    cairo_pattern_add_color_stop_rgba(body, 1, soot.r, soot.g, soot.b, 0.1);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    // cairo holds its own reference to the source, so destroying the pattern after the fill is
    // allowed.
    cairo_pattern_destroy(body);
    // Each sweep is a pie wedge from the centre, with half-angle w radians (0.2–0.32) and length
    // l. It fades from 0.25 alpha at half r to nothing at its tip.
    for (int k = 0; k < 7; ++k) {  // broad, fading sweeps where the blast went out
        const double a = c.rng.range(0, 2 * M_PI), w = c.rng.range(0.2, 0.32), l = r * c.rng.range(0.85, 1.0);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, l, a - w, a + w);
        cairo_close_path(cr);
        cairo_pattern_t* sweep = cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, l);
        cairo_pattern_add_color_stop_rgba(sweep, 0, soot.r, soot.g, soot.b, 0.25);
        cairo_pattern_add_color_stop_rgba(sweep, 1, soot.r, soot.g, soot.b, 0);
        cairo_set_source(cr, sweep);
        cairo_fill(cr);
        cairo_pattern_destroy(sweep);
    }
    // The ash patch is nudged down and right, and the darker pit on the next line up and left.
    // Together they give the crater a lit rim and a shadowed hollow.
    softBlob(cr, cx + r * 0.05, cy + r * 0.05, r * 0.34, r * 0.3, ash, 0.55);  // the shallow crater's ash
    softBlob(cr, cx - r * 0.03, cy - r * 0.03, r * 0.18, r * 0.16, rgb(12, 10, 8), 0.6);
    for (int k = 0; k < 18; ++k) {  // flecks of ash
        ellipsePath(cr, cx + c.rng.range(-0.28, 0.28) * r, cy + c.rng.range(-0.25, 0.25) * r, c.rng.range(0.6, 1.5), c.rng.range(0.5, 1.2));
        setColour(cr, shade(ash, c.rng.range(1.0, 1.5)), 0.6);
        cairo_fill(cr);
    }
    // Specks fall between 0.55 r and 1.08 r, beyond the soot ring. They are drawn last, so they
    // sit on top of everything.
    for (int k = 0; k < 40; ++k) {  // specks thrown out
        const double a = c.rng.range(0, 2 * M_PI), d = r * c.rng.range(0.55, 1.08), s = c.rng.range(0.6, 1.8);
        ellipsePath(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, s, s * 0.8);
        setColour(cr, soot, 0.75);
        cairo_fill(cr);
    }
}

// Fixed coordinates centred on (9, 9) are used instead of the canvas size. The 8.5 soft rim ends
// half a texel short of an 18-texel square's sides.
void paintBurnHole(Canvas& c) {
    softBlob(c.cr, 9, 9, 8.5, 8.5, rgb(40, 30, 20), 0.7);
    blobPath(c.cr, c.rng, 9, 9, 4.5, 4, 6, 0.25);
    setColour(c.cr, rgb(5, 5, 5));
    cairo_fill(c.cr);
}

void paintMudHole(Canvas& c) {
    const double cx = c.width / 2.0, cy = c.height / 2.0;
    blobPath(c.cr, c.rng, cx, cy, c.width * 0.42, c.height * 0.4, 8, 0.12);
    setColour(c.cr, rgb(92, 70, 45), 0.9);
    cairo_fill(c.cr);
    // The dark inner pool is smaller and one texel lower than the muddy rim, leaving a thicker lip
    // along the bottom.
    blobPath(c.cr, c.rng, cx, cy + 1, c.width * 0.33, c.height * 0.3, 7, 0.15);
    setColour(c.cr, rgb(60, 45, 30));
    cairo_fill(c.cr);
    ellipsePath(c.cr, cx - c.width * 0.08, cy - c.height * 0.06, c.width * 0.12, c.height * 0.06);
    setColour(c.cr, rgb(140, 150, 150), 0.5);  // a glint of puddle water
    cairo_fill(c.cr);
}

void paintRoadDash(Canvas& c) {
    // The one-texel inset on every side leaves a transparent border round the dash.
    roundRectPath(c.cr, 1, 1, c.width - 2, c.height - 2, 2);
    setColour(c.cr, rgb(235, 232, 220), 0.85);
    cairo_fill(c.cr);
}

// A firm dark core with a short soft edge: it must show beside the unit on every
// ground, not fade into a faint rim.
void paintShadow(Canvas& c) {
    cairo_save(c.cr);
    cairo_translate(c.cr, c.width / 2.0, c.height / 2.0);
    // After the translate and scale, the unit circle maps onto an ellipse one texel inside the
    // frame; for 64×64 that is radius 31. The gradient and arc below are written in that unit
    // space, because cairo fixes a pattern to the user space in force when it is set as the
    // source.
    cairo_scale(c.cr, c.width / 2.0 - 1, c.height / 2.0 - 1);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // Alpha drops only from 0.62 to 0.56 over the inner 60%, then falls steeply to zero. This
    // gives the firm core with a short soft edge.
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.56);
    cairo_pattern_add_color_stop_rgba(p, 0.85, 0, 0, 0, 0.32);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(c.cr, p);
    cairo_arc(c.cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
    // The restore undoes the translate and scale, so the caller's later drawing is not stretched.
    cairo_restore(c.cr);
}

// A cumulus seen from above at an angle: a flat grey-shadowed base and round,
// sunlit billows heaped on it, the biggest in the middle. Cloud 2 is longer and lower.
void paintCloud(Canvas& c) {
    // A nonzero c.a gives the longer cloud: a 0.34 spread and nine puffs rather than 0.26 and
    // seven. The cloud's centre sits 10 texels below the frame's middle; the shadowed base sits 18
    // further down.
    const double cx = c.width / 2.0, cy = c.height / 2.0 + 10, spread = c.a ? 0.34 : 0.26;
    softBlob(c.cr, cx, cy + 18, c.width * (spread + 0.1), c.height * 0.16, rgb(196, 204, 216), 0.8);  // the base
    const int puffs = c.a ? 9 : 7;
    for (int k = 0; k < puffs; ++k) {
        // u spaces the puffs evenly across (−0.5, 0.5). With seven puffs it runs −0.43, −0.29, …
        // 0, … +0.43.
        const double u = (k + 0.5) / puffs - 0.5;  // along the cloud
        // Radius peaks in the middle and shrinks with u². With seven puffs: 0.21 × width at u = 0
        // and 0.21 − 0.22 × 0.184 ≈ 0.17 × width at the ends, before the random ±10–15% and the
        // 0.9 for the long cloud.
        const double r = c.width * (0.21 - 0.22 * u * u) * c.rng.range(0.85, 1.1) * (c.a ? 0.9 : 1);
        // Raising each puff by 0.45 r lifts the bigger middle puffs highest, heaping the cloud.
        // The x range is ±2 × spread × width × |u|.
        const double x = cx + u * 2 * spread * c.width, y = cy - r * 0.45 + c.rng.range(-5, 5);
        // The grey underside is drawn first, offset down and right, then the white body and sunlit
        // top over it. Later puffs cover earlier ones from left to right.
        softBlob(c.cr, x + r * 0.15, y + r * 0.2, r, r * 0.9, rgb(170, 180, 196), 0.45);  // shaded underside
        softBlob(c.cr, x, y, r * 0.95, r * 0.85, {1, 1, 1}, 0.85);
        softBlob(c.cr, x - r * 0.25, y - r * 0.3, r * 0.5, r * 0.45, {1, 1, 1}, 0.6);  // sunlit top
    }
}

void paintCloudShadow(Canvas& c) {
    softBlob(c.cr, c.width / 2.0, c.height / 2.0, c.width * 0.48, c.height * 0.45, {0, 0, 0}, 0.5);
    // The denser lobe of the shadow sits right of centre for a nonzero c.a and left of it
    // otherwise.
    softBlob(c.cr, c.width * (c.a ? 0.62 : 0.38), c.height * 0.45, c.width * 0.25, c.height * 0.25, {0, 0, 0}, 0.2);
}

namespace {

// Per-material colours, plus the lobe count and wobble handed to blobPath for generic chunks.
struct MaterialLook {
    Colour fill, line;
    int lobes;
    double wobble;
};

// Any material not listed falls back to the orange default look.
MaterialLook lookOf(int material) {
    switch (material) {
    case alienFlesh: return {rgb(150, 190, 50), rgb(50, 80, 20), 6, 0.35};
    case brainTissue: return {rgb(240, 160, 170), rgb(150, 70, 80), 7, 0.3};
    case sheepWool: return {rgb(245, 245, 240), rgb(160, 40, 30), 8, 0.3};
    case furTuft: return {rgb(170, 110, 100), rgb(90, 55, 50), 10, 0.45};
    case brickRubble: return {rgb(160, 80, 60), rgb(70, 40, 30), 5, 0.15};
    case carMetal: return {rgb(120, 125, 130), rgb(40, 40, 45), 5, 0.2};
    case robotMetal: return {rgb(150, 155, 165), rgb(50, 55, 60), 6, 0.2};
    case turretMetal: return {rgb(110, 115, 125), rgb(40, 40, 50), 5, 0.2};
    case saucerSilver: return {rgb(200, 205, 215), rgb(80, 85, 95), 5, 0.25};
    case saucerGold: return {rgb(230, 190, 60), rgb(120, 85, 20), 5, 0.25};
    case tankMetal: return {rgb(116, 114, 66), rgb(40, 40, 22), 5, 0.2};
    case earthClod: return {rgb(110, 80, 50), rgb(50, 35, 20), 7, 0.3};
    case stoneRubble: return {rgb(140, 135, 125), rgb(60, 58, 55), 5, 0.25};
    default: return {rgb(239, 156, 106), rgb(130, 70, 40), 7, 0.3};
    }
}

}  // namespace

namespace {

// A jagged plate with rivets: metal debris.
void metalPlate(Canvas& c, Colour fill, Colour line) {
    // The line width is at least 1 and grows as 1/14 of the shorter side. Insetting rx and ry by
    // 1.5 plus half the line keeps the stroke inside the frame, since corners use at most the full
    // radius. At 28×28: lw = 2, rx = 11.5.
    const double cx = c.width / 2.0, cy = c.height / 2.0, lw = std::max(1.0, std::min(c.width, c.height) / 14.0);
    const double rx = cx - 1.5 - lw / 2, ry = cy - 1.5 - lw / 2;
    // Five to seven corners for a non-negative draw.
    const int corners = 5 + int(c.rng.next() % 3);
    // After new_path there is no current point, so the first cairo_line_to acts as a move_to.
    cairo_new_path(c.cr);
    for (int k = 0; k < corners; ++k) {
        // Even with seven corners the gap between them is 0.9 rad. The ±0.3 jitter therefore never
        // swaps two corners, and the outline cannot cross itself.
        const double a = k * 2 * M_PI / corners + c.rng.range(-0.3, 0.3), r = c.rng.range(0.7, 1.0);
        cairo_line_to(c.cr, cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r);
    }
    cairo_close_path(c.cr);
    litFillStroke(c.cr, fill, line, lw, 0.3);
    // Three rivet dots, each within ±20% of the frame's size from the centre, in a darker shade of
    // the fill.
    for (int k = 0; k < 3; ++k) {
        ellipsePath(c.cr, cx + c.rng.range(-0.2, 0.2) * c.width, cy + c.rng.range(-0.2, 0.2) * c.height, 1.2, 1.2);
        setColour(c.cr, shade(fill, 0.55));
        cairo_fill(c.cr);
    }
}

void wheel(Canvas& c, double r, Colour hub) {
    // The requested radius is clamped so the tyre and its one-texel stroke stay 1.5 texels inside
    // the smaller side. For 20×20, the largest radius is 8.5.
    r = std::min(r, std::min(c.width, c.height) / 2.0 - 1.5);
    ellipsePath(c.cr, c.width / 2.0, c.height / 2.0, r, r);
    fillStroke(c.cr, rgb(30, 30, 30), rgb(10, 10, 10), 1);
    ellipsePath(c.cr, c.width / 2.0, c.height / 2.0, r * 0.5, r * 0.5);
    setColour(c.cr, hub);
    cairo_fill(c.cr);
}

// Bricks, a broken plank or roof tiles, by the piece's shape.
void buildingRubble(Canvas& c) {
    const double w = c.width, h = c.height;
    cairo_save(c.cr);
    cairo_translate(c.cr, w / 2, h / 2);
    // The piece's aspect picks the shape. For example, 30×10 is a plank, 10×20 is roof tiles, and
    // 20×20 is bricks.
    if (w > 2 * h) {  // broken plank
        cairo_move_to(c.cr, -w * 0.45, -h * 0.25);
        cairo_line_to(c.cr, w * 0.3, -h * 0.3);
        cairo_line_to(c.cr, w * 0.45, -h * 0.05);
        cairo_line_to(c.cr, w * 0.35, h * 0.25);
        cairo_line_to(c.cr, -w * 0.45, h * 0.25);
        cairo_close_path(c.cr);
        fillStroke(c.cr, rgb(150, 110, 65), rgb(70, 50, 25), 1.2);
    } else if (h > 1.8 * w) {  // a stack of dark roof tiles
        for (int k = 0; k < 3; ++k) {
            // Three tiles, 0.3 h tall and spaced 0.28 h apart, overlap slightly and span from
            // −0.42 h to 0.44 h about the centre.
            roundRectPath(c.cr, -w * 0.4, -h * 0.42 + k * h * 0.28, w * 0.8, h * 0.3, 2);
            fillStroke(c.cr, rgb(80, 72, 78), rgb(35, 30, 35), 1.2);
        }
    } else {  // a few bricks, turned a little, each inside the frame
        for (int k = 0; k < 3; ++k) {
            // Each brick has its own save/restore, so its offset and turn do not add up onto the
            // next brick. The bricks sit at −0.22 h, 0 and +0.22 h.
            cairo_save(c.cr);
            cairo_translate(c.cr, c.rng.range(-0.06, 0.06) * w, (k - 1) * h * 0.22);
            cairo_rotate(c.cr, c.rng.range(-0.3, 0.3));
            cairo_rectangle(c.cr, -w * 0.3, -h * 0.1, w * 0.6, h * 0.2);
            litFillStroke(c.cr, shade(rgb(165, 80, 60), c.rng.range(0.85, 1.1)), rgb(80, 40, 28), 1.2, 0.25);
            cairo_restore(c.cr);
        }
    }
    cairo_restore(c.cr);
}

}  // namespace

// c.a selects the material and c.b the piece within it. Some pieces return early with a special
// shape; the rest fall through to the generic lobed blob after the switch.
void paintChunk(Canvas& c) {
    const double small = std::min(c.width, c.height);
    switch (c.a) {
    case carMetal:
        // Returning a void call both draws and leaves the function, keeping each special piece to
        // one line.
        if (c.b == 0) return wheel(c, small * 0.38, rgb(170, 170, 175));
        if (c.b == 2) {  // bumper
            roundRectPath(c.cr, 2, c.height * 0.35, c.width - 4, c.height * 0.3, 3);
            return fillStroke(c.cr, rgb(200, 200, 205), rgb(80, 80, 85), 1.2);
        }
        // Piece 1 gets an orange plate; every other piece besides the wheel and bumper gets an
        // off-white one.
        return metalPlate(c, c.b == 1 ? rgb(235, 120, 30) : rgb(225, 225, 220), rgb(70, 60, 50));
    case tankMetal:
        if (c.b == 2 || c.b == 7) return wheel(c, small * 0.38, rgb(116, 114, 66));
        return metalPlate(c, rgb(116, 114, 66), rgb(40, 40, 22));
    case robotMetal:
    case turretMetal:
        // The lens is piece 4 for both robot and turret metal, and also piece 1 for turrets.
        if (c.b == 4 || (c.a == turretMetal && c.b == 1)) {  // the glowing lens
            glow(c.cr, c.width / 2.0, c.height / 2.0, small * 0.5, c.a == robotMetal ? rgb(255, 60, 40) : rgb(255, 80, 80), 0.9);
            ellipsePath(c.cr, c.width / 2.0, c.height / 2.0, small * 0.25, small * 0.25);
            return fillStroke(c.cr, rgb(255, 150, 140), rgb(60, 60, 65), 1.5);
        }
        return metalPlate(c, c.a == robotMetal ? rgb(150, 155, 165) : rgb(110, 115, 125), rgb(45, 48, 55));
    case brickRubble: return buildingRubble(c);
    case furTuft: {  // shaggy strands from a dense middle
        const double cx = c.width / 2.0, cy = c.height / 2.0;
        const double lw = std::max(1.5, small / 10);
        // The longest strands end, round cap and all, a texel inside the frame.
        const double rx = std::min(c.width * 0.45, (c.width / 2.0 - lw / 2 - 1) / 0.95);
        // 0.95 is the longest strand factor. For width 20: lw = 2, and rx = min(9, (10 − 1 − 1) /
        // 0.95 ≈ 8.42). The tip lands 8 from the centre, and its round cap reaches 9, one texel
        // short of the edge.
        const double ry = std::min(c.height * 0.45, (c.height / 2.0 - lw / 2 - 1) / 0.95);
        cairo_set_line_width(c.cr, lw);
        for (int k = 0; k < 50; ++k) {
            const double a = c.rng.range(0, 2 * M_PI), l = c.rng.range(0.4, 0.95);
            cairo_move_to(c.cr, cx, cy);
            cairo_line_to(c.cr, cx + std::cos(a) * rx * l, cy + std::sin(a) * ry * l);
            setColour(c.cr, shade(rgb(175, 112, 100), c.rng.range(0.7, 1.15)));
            cairo_stroke(c.cr);
        }
        return;
    }
    case alienFlesh:
        // Pieces 1, 5, 9 and so on are eyes. Piece 6 leaves a remainder of 2, so it reaches the
        // claw test below.
        if (c.b % 4 == 1) {  // an eye
            ellipsePath(c.cr, c.width / 2.0, c.height / 2.0, small * 0.35, small * 0.35);
            roundFillStroke(c.cr, rgb(240, 240, 220), rgb(60, 80, 20), 1);
            ellipsePath(c.cr, c.width / 2.0 + 1, c.height / 2.0, small * 0.18, small * 0.22);
            setColour(c.cr, rgb(15, 15, 25));
            return cairo_fill(c.cr);
        }
        if (c.b == 6) {  // a claw
            cairo_move_to(c.cr, c.width * 0.2, c.height * 0.9);
            cairo_curve_to(c.cr, c.width * 0.1, c.height * 0.4, c.width * 0.5, c.height * 0.1, c.width * 0.85, c.height * 0.1);
            cairo_curve_to(c.cr, c.width * 0.6, c.height * 0.35, c.width * 0.55, c.height * 0.7, c.width * 0.6, c.height * 0.9);
            cairo_close_path(c.cr);
            return fillStroke(c.cr, rgb(80, 110, 25), rgb(30, 45, 10), 1);
        }
        // Alien flesh pieces that are neither eye nor claw break out to the generic blob.
        break;
    default: break;
    }
    const MaterialLook look = lookOf(c.a);
    const double cx = c.width / 2.0, cy = c.height / 2.0;
    const double lw = std::max(1.0, std::min(c.width, c.height) / 12.0);
    // The lobes bulge by up to `wobble`: the outline and all stay a texel inside the frame.
    const double rx = (c.width / 2.0 - 1.5 - lw / 2) / (1 + look.wobble), ry = (c.height / 2.0 - 1.5 - lw / 2) / (1 + look.wobble);
    // The radius is divided by 1 + wobble so the widest bulge plus half the stroke stays 1.5
    // texels in. At 24×24 with wobble 0.3: lw = 2, rx = (12 − 1.5 − 1) / 1.3 ≈ 7.3.
    blobPath(c.cr, c.rng, cx, cy, rx, ry, look.lobes, look.wobble);
    roundFillStroke(c.cr, look.fill, look.line, lw, 0.3);
    // A detail that says what the piece is.
    cairo_set_line_width(c.cr, lw);
    switch (c.a) {
    case alienFlesh:
        ellipsePath(c.cr, cx, cy, rx * 0.3, ry * 0.3);
        setColour(c.cr, rgb(20, 30, 10));
        cairo_fill(c.cr);
        break;
    case brainTissue:
        // Three wavy folds, each 0.4 ry below the last. They are added to one path and stroked
        // together.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(c.cr, cx - rx * 0.6, cy - ry * 0.4 + k * ry * 0.4);
            cairo_curve_to(c.cr, cx - rx * 0.2, cy - ry * 0.7 + k * ry * 0.4, cx + rx * 0.2, cy + k * ry * 0.2 - ry * 0.2,
                           cx + rx * 0.6, cy - ry * 0.4 + k * ry * 0.4);
        }
        setColour(c.cr, rgb(190, 90, 110));
        cairo_stroke(c.cr);
        break;
    case sheepWool:
        ellipsePath(c.cr, cx + rx * 0.3, cy + ry * 0.3, rx * 0.35, ry * 0.35);
        setColour(c.cr, rgb(160, 30, 20), 0.9);
        cairo_fill(c.cr);
        break;
    case brickRubble:
        // A full-width crack with a half-height crack dropping onto its middle from above.
        cairo_move_to(c.cr, cx - rx * 0.8, cy);
        cairo_line_to(c.cr, cx + rx * 0.8, cy);
        cairo_move_to(c.cr, cx, cy - ry * 0.8);
        cairo_line_to(c.cr, cx, cy);
        setColour(c.cr, rgb(210, 200, 180), 0.7);
        cairo_stroke(c.cr);
        break;
    case carMetal:
    case robotMetal:
    case turretMetal:
    case tankMetal:
        // Two bolt heads of radius lw on the diagonal, drawn brighter than the fill.
        ellipsePath(c.cr, cx - rx * 0.3, cy - ry * 0.3, lw, lw);
        ellipsePath(c.cr, cx + rx * 0.3, cy + ry * 0.3, lw, lw);
        setColour(c.cr, shade(look.fill, 1.4));
        cairo_fill(c.cr);
        break;
    case saucerSilver:
    case saucerGold:
        cairo_move_to(c.cr, cx - rx * 0.7, cy - ry * 0.2);
        cairo_curve_to(c.cr, cx - rx * 0.2, cy - ry * 0.6, cx + rx * 0.2, cy - ry * 0.6, cx + rx * 0.7, cy - ry * 0.2);
        setColour(c.cr, {1, 1, 1}, 0.7);
        cairo_stroke(c.cr);
        break;
    case earthClod:
        // Five grass blades stand from halfway up the clod to just past its top. Each tip leans up
        // to two texels sideways.
        for (int k = 0; k < 5; ++k) {
            double x = cx + c.rng.range(-0.6, 0.6) * rx;
            cairo_move_to(c.cr, x, cy - ry * 0.5);
            cairo_line_to(c.cr, x + c.rng.range(-2, 2), cy - ry * 1.05);
        }
        setColour(c.cr, rgb(90, 150, 40));
        cairo_stroke(c.cr);
        break;
    default: break;
    }
}
