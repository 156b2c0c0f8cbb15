// The picture lit up: whatever is pointed at or was just hit.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const float kGain = 1.25;
const float kGlow = 0.12;

void main()
{
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(min(color.rgb * kGain + kGlow, 1.0), color.a);
}
