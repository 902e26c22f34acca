layout(location = 0) in vec2 uv0;
layout(location = 1) in vec2 pos;

// Interpolated the default way although w is 1: with the offscreen image in its
// own byte order, the software renderer draws this pass faster that way (measured).
out vec2 uv;

void main() {
    gl_Position = vec4(pos.x * 2.0 - 1.0, pos.y * 2.0 - 1.0, 0.5, 1.0);
    // The one place the picture is turned upright: scenes put screen y 0 in the
    // offscreen image's first row, which OpenGL samples at v 0 and shows at the
    // bottom, so the quad reads the image upside down.
    uv = vec2(uv0.x, 1.0 - uv0.y);
}
