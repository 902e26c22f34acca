// A rounded box cut from its signed distance, with a border and an outer glow.
noperspective in vec2 uv0;
flat in vec2 size;
flat in float cornerRadius;
flat in float borderWidth;
flat in vec4 fillColour;
flat in vec4 borderColour;
flat in vec2 glow;

out vec4 fragColour;

void main() {
    vec2 h = size * 0.5;
    vec2 q = abs(uv0 - h) + (2.0 * cornerRadius - h);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
    float outer = d - 2.0 * cornerRadius;
    float inner = d + min(0.0, 2.0 * borderWidth - 2.0 * cornerRadius);
    float t = clamp(inner, 0.0, 1.0);
    vec4 c = fillColour * (1.0 - t) + borderColour * ((1.0 - clamp(outer, 0.0, 1.0)) * t);
    float glowFactor = 0.0;
    if (glow.x > 0.0)
        glowFactor = pow(1.0 - min(max(max(outer, 0.0), max(-inner, 0.0)) / glow.x, 1.0), 1.6);
    float a = c.a;
    float ga = borderColour.a * glow.y * glowFactor * (1.0 - a);
    float total = a + ga;
    fragColour = vec4((c.rgb * a + borderColour.rgb * ga) / max(total, 0.0001), total);
}
