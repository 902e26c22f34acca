layout(location = 0) in vec2 position;

// w is 1, so no perspective division is needed per pixel.
noperspective out vec2 uv0;

void main() {
    gl_Position = vec4(position, 1.0, 1.0);
    uv0 = (position + 1.0) * 0.5;
}
