uniform sampler2D fsq_tex0;
uniform sampler2D fsq_lut;

layout(std140) uniform fsq_params {
    float brightness;
    float saturation;
    float crop;
    float unused;
};

in vec2 uv;
out vec4 fragColour;

// The table is 32 slices of 32 x 32 side by side: blue picks the slice, red the
// column inside it, green the row; neighbouring slices are blended.
vec3 grade(vec3 c) {
    float z = c.b * 31.0;
    float slice = floor(z);
    float x0 = 0.00048828125 + c.r * 0.0302734375;
    float y = (c.g * 31.0 + 0.5) * 0.03125;
    vec3 lower = texture(fsq_lut, vec2(x0 + slice * 0.03125, y)).rgb;
    vec3 upper = texture(fsq_lut, vec2(x0 + min(slice + 1.0, 31.0) * 0.03125, y)).rgb;
    return mix(lower, upper, z - slice);
}

vec3 saturate(vec3 c, float s) {
    const vec3 luma = vec3(0.3086, 0.6094, 0.0820);
    vec3 grey = luma * (1.0 - s);
    return vec3(dot(c, grey) + c.r * s, dot(c, grey) + c.g * s, dot(c, grey) + c.b * s);
}

void main() {
    if (uv.y < crop || uv.y > 1.0 - crop) {
        fragColour = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec4 colour = texture(fsq_tex0, uv);
    colour.rgb = saturate(grade(colour.rgb), saturation);
    fragColour = colour * brightness;
}
