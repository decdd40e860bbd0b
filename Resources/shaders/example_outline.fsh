// Outline of a sprite's shape: a transparent texel near an opaque one takes the outline colour.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main()
{
    vec4 accum = vec4(0.0);
    vec4 normal = texture2D(u_texture, v_texCoord);

    accum += texture2D(u_texture, vec2(v_texCoord.x - u_radius, v_texCoord.y - u_radius));
    accum += texture2D(u_texture, vec2(v_texCoord.x + u_radius, v_texCoord.y - u_radius));
    accum += texture2D(u_texture, vec2(v_texCoord.x + u_radius, v_texCoord.y + u_radius));
    accum += texture2D(u_texture, vec2(v_texCoord.x - u_radius, v_texCoord.y + u_radius));

    accum *= u_threshold;
    accum.rgb = u_outlineColor * accum.a;
    normal = (accum * (1.0 - normal.a)) + (normal * normal.a);
    gl_FragColor = v_fragmentColor * normal;
}
