// A petrified actor: a few hard shades of warm rock.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const vec3 kShadow = vec3(0.20, 0.19, 0.18);
const vec3 kLight = vec3(0.86, 0.83, 0.76);
const float kShades = 6.0;

void main()
{
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    float shade = floor(dot(color.rgb, kLuma) * kShades + 0.5) / kShades;
    gl_FragColor = vec4(mix(kShadow, kLight, shade), color.a);
}
