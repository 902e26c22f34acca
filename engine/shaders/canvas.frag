// A two-tone checkerboard of size-unit cells that follows the camera.
layout(std140) uniform canvas_params {
    ivec2 screen;
    vec2 translate;
    vec2 scale;
    vec4 bg;
    float size;
};

noperspective in vec2 uv0;
out vec4 fragColour;

float modulo(float x, float y) { return x - y * floor(x / y); }

void main() {
    vec2 cell = floor((vec2(screen) * uv0 - translate * scale) / (scale.x * size));
    float m = modulo(cell.x + modulo(cell.y, 2.0), 2.0);
    fragColour = bg * 0.5 + bg * m * 0.5;
}
