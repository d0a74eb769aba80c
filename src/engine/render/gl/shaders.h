#pragma once

// Every shader writes colours that are already multiplied by their alpha. They are written for
// weak processors: whatever can be worked out for each vertex is not worked out for each pixel.

namespace Engine::Gl {

/// Options: LIT_BY_PIXEL, TEXTURED, WINDOWED.
inline constexpr const char* meshShader = R"(
uniform vec3 toSun, toFill, sunColor, fillColor, skyLight, groundLight;

varying vec4 baseColor;
varying float hazeDepth;
#ifdef WINDOWED
// The tint's alpha holds inside an ellipse on the screen and softens to none round it.
varying vec3 onScreen;
varying float tintAlpha;
#endif
#ifdef LIT_BY_PIXEL
varying vec3 normal, toEye;
varying vec2 finish;
#endif
#ifdef TEXTURED
varying vec2 uv;
#endif

vec3 Lit(vec3 color, vec3 n, vec3 toEye, float gloss, float glow) {
    float sun = smoothstep(-0.35, 0.95, dot(n, toSun));
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunColor * sun +
                 fillColor * max(dot(n, toFill), 0.0);
    // Shade deepens a colour instead of greying it.
    vec3 deep = color * (color * 0.5 + 0.6);
    vec3 lit = mix(mix(deep, color, sun) * light, color, glow);

    float rim = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float highlight = smoothstep(0.93, 1.0, dot(n, normalize(toSun + toEye)));
    float shine = gloss * (highlight * highlight * 0.8 + rim * rim * rim * 0.6);
    return mix(lit, vec3(1.0, 0.99, 0.96), clamp(shine, 0.0, 1.0));
}

#ifdef VERTEX
uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec2 hazeRamp;
uniform vec4 tilingAndOffset;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexFinish;
layout(location = 4) in mat3x4 toWorld;
layout(location = 7) in vec4 hueUnlitHazy;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 glaze;

vec3 Recolored(vec3 color) {
    vec3 grey = vec3(dot(color, vec3(1.0 / 3.0)));
    color = grey + (color - grey) * hueUnlitHazy.x + cross(vec3(0.57735), color) * hueUnlitHazy.y;
    float value = dot(color, vec3(0.35, 0.5, 0.15));
    vec3 glazed = glaze.rgb * min(value * 1.7, 1.0) + max(value - 0.7, 0.0) * 0.5;
    return clamp(mix(color, glazed, glaze.a), 0.0, 1.0) * tint.rgb;
}

void main() {
    vec3 world = vec4(position, 1.0) * toWorld;
    gl_Position = worldToClip * vec4(world, 1.0);
    hazeDepth = (gl_Position.w * hazeRamp.x + hazeRamp.y) * hueUnlitHazy.w;

    // Cofactors turn normals rightly under any scale.
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 n = normalize(vertexNormal * cofactors) * sign(dot(x, cofactors[0]));

    float gloss = max(vertexFinish.x, glaze.a) * (1.0 - hueUnlitHazy.z);
    float glow = max(vertexFinish.y, hueUnlitHazy.z);
    baseColor = vec4(Recolored(vertexColor.rgb), vertexColor.a * tint.a);
#ifdef WINDOWED
    onScreen = gl_Position.xyw;
    tintAlpha = max(tint.a, 0.004);
#endif
#ifdef LIT_BY_PIXEL
    normal = n;
    toEye = normalize(eye - world);
    finish = vec2(gloss, glow);
#else
    baseColor.rgb = Lit(baseColor.rgb, n, normalize(eye - world), gloss, glow);
#endif
#ifdef TEXTURED
    uv = position.xz * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
}

#else
uniform vec4 haze;
uniform sampler2D pattern;
#ifdef WINDOWED
uniform vec4 window; // The centre and the radii, in clip space.
#endif
out vec4 result;

void main() {
    vec3 color = baseColor.rgb;
    float alpha = baseColor.a;
#ifdef WINDOWED
    float away = length((onScreen.xy / onScreen.z - window.xy) / window.zw);
    alpha = mix(alpha, alpha / tintAlpha, smoothstep(0.75, 1.0, away));
#endif
#ifdef TEXTURED
    vec4 texel = texture(pattern, uv);
    color *= texel.rgb + (1.0 - texel.a);
#endif
#ifdef LIT_BY_PIXEL
    color = Lit(color, normalize(normal), toEye, finish.x, finish.y);
#endif
    color = mix(color, haze.rgb, clamp(hazeDepth, 0.0, 1.0) * haze.a);
    result = vec4(color, 1.0) * alpha;
}
#endif
)";

/// Option: DISTANCE_FIELD.
inline constexpr const char* listShader = R"(
varying vec2 uv;
varying vec4 color;
#ifdef DISTANCE_FIELD
flat varying float edge;
#endif

#ifdef VERTEX
uniform mat4 toClip;

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexEdge;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = vertexUv;
    color = vec4(vertexColor.rgb, 1.0) * vertexColor.a;
#ifdef DISTANCE_FIELD
    edge = vertexEdge;
#endif
}

#else
uniform sampler2D picture;
out vec4 result;

void main() {
#ifdef DISTANCE_FIELD
    float field = texture(picture, uv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    result = color * clamp((field - edge) / perPixel + 0.5, 0.0, 1.0);
#else
    // The bias picks the larger mip map, which keeps shrunken pictures sharp.
    result = texture(picture, uv, -0.45) * color;
#endif
}
#endif
)";

} // namespace Engine::Gl
