// Only the brightness: disabled buttons and unusable items.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

void main()
{
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, kLuma)), color.a);
}
