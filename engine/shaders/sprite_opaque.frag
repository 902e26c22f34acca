// Fragment stage of the sprite batch's opaque key (the terrain). Its pictures are
// opaque and untinted, so the texel is the colour. No input is flat: a software
// renderer then takes each quad as a rectangle and fills the tiles it covers
// whole without testing its edges.
uniform sampler2DArray sprite_tex;

noperspective in vec2 uv;
noperspective in float atlasLayer;
out vec4 fragColour;

void main() {
    fragColour = texture(sprite_tex, vec3(uv, atlasLayer));
}
