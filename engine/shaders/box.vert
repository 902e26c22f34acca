layout(std140) uniform box_params {
    ivec2 screen;
};

layout(location = 0) in vec2 vertex0;
layout(location = 1) in vec2 in_position;
layout(location = 2) in vec2 in_size;
layout(location = 3) in float in_cornerRadius;
layout(location = 4) in float in_borderWidth;
layout(location = 5) in vec4 in_fillColor;
layout(location = 6) in vec4 in_borderColor;
layout(location = 7) in vec2 in_glow;

noperspective out vec2 uv0;
flat out vec2 size;
flat out float cornerRadius;
flat out float borderWidth;
flat out vec4 fillColour;
flat out vec4 borderColour;
flat out vec2 glow;

void main() {
    gl_Position = vec4(((in_position + vertex0) / vec2(screen)) * 2.0 - 1.0, 1.0, 1.0);
    uv0 = vertex0;
    size = in_size;
    cornerRadius = in_cornerRadius;
    borderWidth = in_borderWidth;
    fillColour = in_fillColor;
    borderColour = in_borderColor;
    glow = in_glow;
}
