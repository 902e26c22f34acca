// Vertex stage of the sprite and glyph batches. PARAMS names the uniform block.
layout(std140) uniform PARAMS {
    ivec2 texsize;
    ivec2 screen;
    vec2 translate;
    vec2 scale;
};

layout(location = 0) in vec2 position;
// Texel coordinates arrive as integers, so a texel lands exactly where the
// batch put it.
layout(location = 1) in ivec2 texcoord;
layout(location = 2) in int layer;
layout(location = 3) in vec4 colour;

// Every vertex has w = 1, so interpolating without the perspective division
// gives the same texel coordinates; a quad's four vertices share one tint and
// one atlas layer, so neither is interpolated. Both save the software renderer
// work on every pixel. ATLAS_LAYER is flat but for the opaque fragment stage,
// which must have no flat input (sprite_opaque.frag); interpolating four equal
// values gives the layer all the same.
noperspective out vec2 uv;
ATLAS_LAYER out float atlasLayer;
flat out vec4 tint;

void main() {
    vec2 clip = ((position * scale + translate) / vec2(screen)) * 2.0 - 1.0;
    gl_Position = vec4(clip, 0.0, 1.0);
    uv = vec2(texcoord) / vec2(texsize);
    atlasLayer = float(layer);
    tint = colour;
}
