// The atlas's alpha holds the distance field, 0.5 on the glyph's edge.
uniform sampler2DArray sdf_tex;

in vec3 uv;
in vec4 tint;
out vec4 fragColour;

void main() {
    float d = texture(sdf_tex, uv).a;
    fragColour = vec4(tint.rgb, smoothstep(0.4375, 0.5625, d) * tint.a);
}
