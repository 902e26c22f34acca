uniform sampler2DArray sprite_tex;

in vec3 uv;
in vec4 tint;
out vec4 fragColour;

void main() {
    fragColour = texture(sprite_tex, uv) * tint;
}
