layout(location = 0) in vec2 position;

out vec2 uv0;

void main() {
    gl_Position = vec4(position, 1.0, 1.0);
    uv0 = (position + 1.0) * 0.5;
}
