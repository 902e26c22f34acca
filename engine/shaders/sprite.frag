uniform sampler2DArray sprite_tex;

noperspective in vec2 uv;
flat in float atlasLayer;
flat in vec4 tint;
out vec4 fragColour;

void main() {
    fragColour = texture(sprite_tex, vec3(uv, atlasLayer)) * tint;
}
