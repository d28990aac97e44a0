// The shaders. On a software rasteriser every line of a fragment shader counts, so all that can be
// is worked out per vertex. Colours leave them premultiplied by their opacity.
#pragma once

namespace wf::gl {

/// The texture units.
inline constexpr int kMainTexture = 0;
// ShadowMap::bind makes this unit active only while it binds the map, then goes back to the main
// one.
inline constexpr int kShadowTexture = 1;
/// Texels along a side of each square of the shadow map, which lie side by side in it.
inline constexpr int kShadowSide = 1280;

// Light leaves in two parts: `shaded` holds the ambient light and glow, and `sunlit` what the
// fragment shader may take away in shadow. A glow of 1 shows the paint at full strength and drops
// its diffuse sunlight. The ambient part runs from groundLight for a normal straight down to
// skyLight for one straight up. Facing the sun squarely gives 0.5 of its light, and a `direct` of
// 0.5 gives 0.3375. `place` is relative to the eye, so its negative points to the eye and its
// length is the distance for fog. Waves lift a point by at most `waves`.
inline constexpr auto kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 toClip, model, toNearShadow, toFarShadow;
uniform mat3 normalModel;
uniform vec4 tint;
uniform vec3 toSun, sunlight, skyLight, groundLight, fogColor;
uniform vec2 textureOffset, shadowTexels;
uniform float unlit, gloss, waves, time;
out vec4 shaded;
out vec3 sunlit, place, nearShadow, farShadow;
out vec2 texel;

void main() {
  place = (model * vec4(position, 1.0)).xyz;
  vec3 normal = normalize(normalModel * normalAndGlow.xyz);
#if SHINY
  vec2 swell = vec2(dot(position.xz, vec2(0.7, 0.3)), dot(position.xz, vec2(-0.35, 0.9)));
  swell += time * vec2(1.3, 1.7);
  place.y += waves * 0.5 * (sin(swell.x) + sin(swell.y));
  normal = normalize(normal - min(waves, 0.14) * vec3(cos(swell.x), 0.0, cos(swell.y)));
#endif
  gl_Position = toClip * vec4(place, 1.0);

  vec4 paint = color * tint;
  float glow = max(normalAndGlow.w, unlit);
  float facing = dot(normal, toSun);
  float direct = max(facing, 0.0);
  // The slant lets two shaded walls that meet at a corner differ.
  vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (0.9 + 0.1 * facing);
  shaded = vec4(paint.rgb * mix(ambient, vec3(1.0), glow), 1.0);
  sunlit = paint.rgb * sunlight * (0.5 * direct * (1.7 - 0.7 * direct) * (1.0 - glow));
#if SHINY
  vec3 toEye = -normalize(place);
  float grazing = 1.0 - abs(dot(normal, toEye));
  float mirror = 0.45 * gloss * grazing * grazing * grazing;
  shaded.rgb = mix(shaded.rgb, fogColor, mirror);
  sunlit *= 1.0 - mirror;
  sunlit += sunlight * 0.5 * gloss * pow(max(dot(normal, normalize(toEye + toSun)), 0.0), 30.0);
#endif
  shaded *= paint.a;
  sunlit *= paint.a;
#if SHADOWED
  nearShadow = (toNearShadow * vec4(place + normal * shadowTexels.x, 1.0)).xyz;
  farShadow = (toFarShadow * vec4(place + normal * shadowTexels.y, 1.0)).xyz;
#endif
#if TEXTURED
  texel = vec2(uv.x + textureOffset.x, 1.0 - uv.y - textureOffset.y);
#endif
}
)";

inline constexpr auto kMeshFragment = R"(
uniform sampler2D mainTexture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor;
uniform vec2 fogRamp;
in vec4 shaded;
in vec3 sunlit, place, nearShadow, farShadow;
in vec2 texel;
out vec4 result;

void main() {
  float sun = 1.0;
#if SHADOWED
  // The two halves of the map lie side by side, so one look-up serves both.
  bool isNear = max(abs(nearShadow.x), abs(nearShadow.y)) < 0.99;
  vec3 at = (isNear ? nearShadow : farShadow) * vec3(0.25, 0.5, 0.5) +
            vec3(isNear ? 0.25 : 0.75, 0.5, 0.5);
#if SOFT_SHADOWS
  // A look-up blends the four texels about it, so its edge follows their steps, which show from
  // close by. Each pixel of a two by two block looks up at its own corner of a turned square, and
  // takes the mean of the four from the differences between them: as soft as four look-ups, with
  // one a pixel. The corners lie a quarter and three quarters of a texel either side of the middle
  // along both axes, so that the four steps of an edge that runs along either fall evenly apart.
  const vec2 kTexel = vec2(0.5, 1.0) / SHADOW_SIDE;
  const vec2 kAlongX = vec2(0.75, 1.5) * kTexel, kAlongY = vec2(-1.5, 0.75) * kTexel;
  vec2 toward = fract(gl_FragCoord.xy * 0.5) * -2.0 + 1.0;  // Half the way to the pixel beside.
  at.xy += toward.x * kAlongX + toward.y * kAlongY;
  sun = textureLod(shadowMap, at, 0.0);
  sun += toward.x * dFdx(sun);  // The mean of the pair side by side,
  sun += toward.y * dFdy(sun);  // and then of the pair above the other.
#else
  sun = textureLod(shadowMap, at, 0.0);
#endif
  sun = max(sun, min(max(abs(farShadow.x), abs(farShadow.y)) * 8.0 - 7.0, 1.0));
#endif
  result = vec4(shaded.rgb + sunlit * sun, shaded.a);
#if TEXTURED
  result *= texture(mainTexture, texel);
#endif
#if FOGGY
  float fog = clamp(length(place) * fogRamp.x + fogRamp.y, 0.0, 1.0);
  result.rgb = mix(result.rgb, fogColor * result.a, fog * (1.25 - 0.25 * fog));
#endif
}
)";

// `toClip` already contains the model's transform, which ShadowMap::cast multiplies in. The
// projection is orthographic, so w is 1 and a z of -1 is the near face. A caster that stands
// farther toward the sun, say at -1.5, is pressed flat onto that face rather than clipped away,
// and so still throws its shadow.
inline constexpr auto kShadowVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  gl_Position.z = max(gl_Position.z, -1.0);
}
)";

// The shadow sheets have only a depth attachment, and the device writes depth by itself, so there
// is no colour to work out.
inline constexpr auto kShadowFragment = "void main() {}";

// There is no model matrix, so corners must come already placed in the space that `toClip`
// expects. Neither light nor fog is applied: the colour goes through as given. The v axis is
// turned over, as in the mesh shader, so that v of 0 reads the picture at 1.
inline constexpr auto kQuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 toClip;
out vec4 paint;
out vec2 texel;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  paint = color;
  texel = vec2(uv.x, 1.0 - uv.y);
}
)";

// Three variants: with TEXTURED a picture, with SOFT a round puff, with neither a plain colour.
// The puff measures the distance from the middle of the quad, where uv is 0.5, with 1 at the
// middle of each side. It is whole up to 0.2, half gone at 0.585 and nothing from 0.97 on, so the
// quad's straight edges and its corners, at about 1.41, never show. All four channels are scaled
// together, which keeps the colour premultiplied for the blend.
inline constexpr auto kQuadFragment = R"(
uniform sampler2D mainTexture;
in vec4 paint;
in vec2 texel;
out vec4 result;

void main() {
  result = paint;
#if TEXTURED
  result *= texture(mainTexture, texel, -0.4);  // The bias keeps lettering sharp.
#elif SOFT
  // Worked out, for a look-up in a picture of it would cost several times as much.
  result *= 1.0 - smoothstep(0.2, 0.97, length(texel * 2.0 - 1.0));
#endif
}
)";

/// One triangle that covers the viewport, behind everything.
inline constexpr auto kScreenVertex = R"(
uniform mat3 toRay;
out vec3 ray;

void main() {
  vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
  ray = toRay * vec3(corner, 1.0);
}
)";

/// What only depends on the weather comes worked out, or every pixel would work it out again.
inline constexpr auto kSkyFragment = R"(
uniform sampler2D mainTexture;
uniform vec3 zenith, fogColor, toSun, sunlight, cloudLight, cloudShade;
uniform vec2 cloudDrift;
uniform float cloudScale, cloudLift, cloudThreshold, cloudThickness, cloudSharpness, shadeScale;
uniform float scattering;
uniform int cloudSide;  // Texels along each side of the cloud texture, a power of two.
in vec3 ray;
out vec4 result;

void main() {
  vec3 direction = normalize(ray);
  float height = max(direction.y, 0.0);
  float low = 1.0 - height;
  low *= low;
  vec3 air = mix(zenith, fogColor, low * low);

  // Nothing but the fog's own colour may touch the horizon, where the ground fades into it.
  float aloft = min(height * 11.0, 1.0);
  float sunward = max(dot(direction, toSun), 0.0);
  float halo = sunward * sunward;
  halo *= halo;
  halo *= halo;
  float core = clamp((sunward - 0.97) * 33.3, 0.0, 1.0);
  core *= core;
  air = mix(air, sunlight, (0.4 * halo + 0.4 * core * core) * aloft);
  air += clamp((sunward - 0.9991) * 5000.0, 0.0, 1.0) * aloft;

  // Red and blue are the density of the cloud, high and low byte, and green how it thins toward
  // its lit edge. The edge is steep, so it takes the density between texels to more than the
  // eight bits that the device's own blend may keep: seen large, those show as steps.
  vec2 ceiling = direction.xz / (height + cloudLift);
  vec2 texel = (ceiling * cloudScale + cloudDrift) * float(cloudSide) - 0.5;
  vec2 across = fract(texel);
  // Wrapped while still a float, for a fragment's integers need only hold a few thousand.
  ivec2 corner = ivec2(mod(floor(texel), float(cloudSide)));
  ivec2 next = (corner + 1) & (cloudSide - 1);
  vec3 noise = mix(mix(texelFetch(mainTexture, corner, 0).rgb,
                       texelFetch(mainTexture, ivec2(next.x, corner.y), 0).rgb, across.x),
                   mix(texelFetch(mainTexture, ivec2(corner.x, next.y), 0).rgb,
                       texelFetch(mainTexture, next, 0).rgb, across.x), across.y);
  float density = dot(noise.rb, vec2(65280.0, 255.0) / 65535.0);
  float depth = (density - cloudThreshold) * cloudThickness;
  float cover = clamp(depth * cloudSharpness, 0.0, 1.0);
  float shade = clamp((depth * 2.2 + (noise.g - 0.5) * 1.6) * shadeScale, 0.0, 1.0);
  vec3 cloud = mix(cloudLight, cloudShade, shade) + sunlight * (scattering * halo);
  result = vec4(mix(air, cloud, 0.94 * cover * aloft * aloft), 1.0);
}
)";

}  // namespace wf::gl
