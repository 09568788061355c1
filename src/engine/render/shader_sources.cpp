/*
 * GLSL ES 3.00 text for drawing surfaces, their depth for shadows, and the sky behind them. The
 * lit surface stage sums directional light dimmed by the shadow lookup, ambient light mixed by the
 * normal's height, reflections and emission in linear values, then softens highlights and converts
 * to display values last. Its #ifdef blocks are settled at compile time, while the shadow and sky
 * stages branch on int uniforms. Both mesh vertex stages read position at location 0 and uv at
 * location 2, so one vertex layout feeds either. Each literal starts with #version right after the
 * parenthesis, because GLSL ES accepts nothing before that line.
 */
#include "engine/render/shader_sources.h"

namespace engine::shader_sources {

// Normals go through their own matrix because under uneven scaling uModel would tilt them off the
// surface; tangents lie in the surface and follow uModel. The tangent's w passes through
// untouched: its sign tells the fragment stage which way to point the bitangent. Lengths are left
// alone here, as interpolation would change them anyway and the fragment stage normalizes. uMainST
// scales by xy, then shifts by zw: uv (0.5, 0.5) with (2, 2, 0.25, 0) becomes (1.25, 1).
const char* const kSurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTangent;
layout(location = 4) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uMainST;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vTangent;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vTangent = vec4(mat3(uModel) * aTangent.xyz, aTangent.w);
  vUv = aUv * uMainST.xy + uMainST.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Built with the defines of SurfaceShaders after its first line: each
// material draws with only the code it needs.
const char* const kSurfaceFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;  // rgb linear
uniform sampler2D uMainTex;
uniform sampler2D uNormalMap;
uniform sampler2D uOcclusionMap;
uniform float uNormalScale;
uniform float uOcclusionStrength;
uniform float uMetallic;
uniform float uSmoothness;
uniform vec3 uEmission;  // linear
uniform float uCutoff;
uniform vec3 uCameraPosition;
uniform int uLightOn;
uniform vec3 uLightDirection;  // toward the light
uniform vec3 uLightColor;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;
uniform float uShadowRadius;  // in shadow-map texels
uniform float uShadowTexel;
uniform float uShadowNormalOffset;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform samplerCube uEnvironment;
uniform float uEnvironmentIntensity;
uniform float uEnvironmentLods;
out vec4 fragColor;

const float PI = 3.14159265;
vec3 toLinear(vec3 c) { return pow(c, vec3(2.2)); }
vec3 toDisplay(vec3 c) { return pow(c, vec3(1.0 / 2.2)); }

const vec2 kDisk[12] = vec2[](
  vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
  vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
  vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

float Shadow(vec3 world, vec3 n) {
  vec4 p = uShadowMatrix * vec4(world + n * uShadowNormalOffset, 1.0);
  p.xyz /= p.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#ifndef SOFT_SHADOWS
  // Hard shadows: every tap of the disk would fall on the same point.
  return texture(uShadowMap, p.xyz);
#else
  // Poisson disk turned per pixel so the soft edge shows noise, not bands.
  float a = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831853;
  mat2 turn = mat2(cos(a), sin(a), -sin(a), cos(a));
  float lit = 0.0;
  for (int i = 0; i < 12; ++i) {
    vec2 o = turn * kDisk[i] * uShadowRadius * uShadowTexel;
    lit += texture(uShadowMap, vec3(p.xy + o, p.z));
  }
  return lit / 12.0;
#endif
}

vec3 EnvironmentBrdf(vec3 f0, float roughness, float nv) {
  const vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022);
  const vec4 c1 = vec4(1.0, 0.0425, 1.04, -0.04);
  vec4 r = roughness * c0 + c1;
  float a004 = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
  vec2 ab = vec2(-1.04, 1.04) * a004 + r.zw;
  return f0 * ab.x + ab.y;
}

void main() {
  vec4 tex = texture(uMainTex, vUv);
#ifdef VERTEX_COLOURS
  vec4 base = vec4(uColor.rgb * toLinear(vColor.rgb), uColor.a * vColor.a) * tex;
#else
  vec4 base = uColor * tex;
#endif
#ifdef CUTOUT
  if (base.a < uCutoff) discard;
#endif
#ifndef LIT
  fragColor = vec4(toDisplay(base.rgb + uEmission), base.a);
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#ifdef NORMAL_MAP
  {
    vec3 t = normalize(vTangent.xyz - n * dot(n, vTangent.xyz));
    vec3 b = cross(n, t) * (vTangent.w < 0.0 ? -1.0 : 1.0);
    vec3 tn = texture(uNormalMap, vUv).xyz * 2.0 - 1.0;
    tn.xy *= uNormalScale;
    n = normalize(t * tn.x + b * tn.y + n * max(tn.z, 0.001));
  }
#endif
#ifdef OCCLUSION
  float occlusion = mix(1.0, texture(uOcclusionMap, vUv).r, uOcclusionStrength);
#else
  float occlusion = 1.0;
#endif
  vec3 v = normalize(uCameraPosition - vWorld);
  float nv = max(dot(n, v), 1e-4);
  float roughness = clamp(1.0 - uSmoothness, 0.03, 1.0);
  float alpha = roughness * roughness;
  vec3 f0 = mix(vec3(0.04), base.rgb, uMetallic);
  vec3 diffuse = base.rgb * (1.0 - uMetallic);

  vec3 color = vec3(0.0);
  float shadow = 1.0;
  if (uLightOn == 1) {
    vec3 l = normalize(uLightDirection);
    float nl = max(dot(n, l), 0.0);
#ifdef SHADOWS
    shadow = mix(1.0, Shadow(vWorld, normalize(vNormal)), uShadowStrength);
#endif
    vec3 h = normalize(l + v);
    float nh = max(dot(n, h), 0.0);
    float vh = max(dot(v, h), 0.0);
    float a2 = alpha * alpha;
    float d = a2 / (PI * pow(nh * nh * (a2 - 1.0) + 1.0, 2.0));
    float k = alpha * 0.5;
    float vis = 0.25 / ((nl * (1.0 - k) + k) * (nv * (1.0 - k) + k));
    vec3 f = f0 + (1.0 - f0) * pow(1.0 - vh, 5.0);
    vec3 specular = d * vis * f * PI;
    color += (diffuse + specular) * uLightColor * nl * shadow;
  }
  float up = n.y;
  vec3 ambient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
  color += diffuse * ambient * occlusion;
#ifdef ENVIRONMENT
  vec3 r = reflect(-v, n);
  vec3 environment = textureLod(uEnvironment, r, roughness * uEnvironmentLods).rgb;
#ifdef ENVIRONMENT_ENCODED
  environment = toLinear(environment);  // a rendered cube holds display colours
#endif
  environment *= uEnvironmentIntensity;
  // Shadowed surfaces reflect less of the bright sky; rough ones, whose
  // reflection is nearly diffuse, much less.
  float reflectionShadow = mix(mix(0.8, 0.25, roughness), 1.0, shadow);
  color += environment * EnvironmentBrdf(f0, roughness, nv) * occlusion * reflectionShadow;
#endif
  color += uEmission;
  // A soft shoulder keeps highlights from clipping hard.
  color = color / (1.0 + max(color - 0.8, 0.0) * 0.6);
  fragColor = vec4(toDisplay(color), base.a);
#endif
}
)";

// The uv gets the same uMainST scale and shift as in kSurfaceVertex, so the holes of a cutout
// texture fall in the shadow where they are seen on the surface. Change the two together. Normals,
// tangents and colours are not read, since only depth comes out of this pass.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uMainST;
out vec2 vUv;
void main() {
  vUv = aUv * uMainST.xy + uMainST.zw;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform float uAlpha;
uniform int uCutout;
uniform float uCutoff;
void main() {
  if (uCutout == 1 && texture(uMainTex, vUv).a * uAlpha < uCutoff) discard;
}
)";

// Needs no vertex buffer, only a draw of three vertices: ids 0, 1 and 2 give (-1, -1), (3, -1) and
// (-1, 3), whose long edge just touches the viewport corner (1, 1). With z equal to w the depth
// comes out as 1.0, the farthest value, so over a depth buffer cleared to 1 the depth test must
// let equal values pass, or no sky appears.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  // One triangle that covers the viewport, on the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Finds the view ray of each pixel by taking its points on the near and far planes back to world
// space. Each must be divided by its own w before the subtraction, which then cancels the camera's
// position and leaves a pure direction for the cube lookup. With uSkyEncoded at 1 the cube already
// holds display values and they pass unchanged; otherwise they are linear and get the 1/2.2 power,
// so 0.5 becomes about 0.73.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform samplerCube uSky;
uniform int uSkyEncoded;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec3 sky = texture(uSky, direction).rgb;
  fragColor = vec4(uSkyEncoded == 1 ? sky : pow(sky, vec3(1.0 / 2.2)), 1.0);
}
)";

}  // namespace engine::shader_sources
