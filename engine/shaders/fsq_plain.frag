// The post pass while it leaves colours as they are (the identity table,
// brightness and saturation 1, no crop): the scene scaled into the window, with
// none of the grading's texture reads, which cost a software renderer most of a frame.
uniform sampler2D fsq_tex0;

in vec2 uv;
out vec4 fragColour;

void main() {
    fragColour = texture(fsq_tex0, uv);
}
