// A golden rim just inside the picture's silhouette, where a trimmed picture still has room for it.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
// The rim's width in texture coordinates; when it is not set, two pixels of a page of 1,024.
uniform vec2 u_rim;

const vec3 kRimColor = vec3(1.0, 0.82, 0.25);

float AlphaAt(float x, float y)
{
    return texture2D(u_texture, v_texCoord + vec2(x, y)).a;
}

void main()
{
    vec2 rim = u_rim.x > 0.0 ? u_rim : vec2(2.0 / 1024.0);
    float inside = min(min(AlphaAt(-rim.x, 0.0), AlphaAt(rim.x, 0.0)), min(AlphaAt(0.0, -rim.y), AlphaAt(0.0, rim.y)));
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(mix(kRimColor, color.rgb, inside), color.a);
}
