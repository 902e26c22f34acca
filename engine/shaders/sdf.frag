// The atlas's alpha holds the distance field, 0.5 on the glyph's edge.
uniform sampler2DArray sdf_tex;

noperspective in vec2 uv;
flat in float atlasLayer;
flat in vec4 tint;
out vec4 fragColour;

void main() {
    float d = texture(sdf_tex, vec3(uv, atlasLayer)).a;
    fragColour = vec4(tint.rgb, smoothstep(0.4375, 0.5625, d) * tint.a);
}
