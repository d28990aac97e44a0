/*
 * Owns the OpenGL objects that drawing needs: programs, framebuffers, vertex buffers and textures.
 * Uploads holds device copies keyed by the address of the original; geometry and bind make them on
 * first use, and sweep drops them once the weak pointer to the original has expired or a texture
 * has lain idle. Target, Geometry and Uploads bind what they work on and leave it bound, so
 * callers must not count on an earlier binding. Program lists its uniforms once after linking, and
 * its setters search that list by name.
 */
#include "engine/render/gl/objects.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace wf::gl {
namespace {

// Sweeps that a texture's copy outlasts its last use by. The count starts at 0 and goes up before
// it is tested, so the copy goes in the 46th sweep after the last bind or keep.
constexpr int kIdleFramesKept = 45;

// GLSL wants the version line before anything else, so the header follows it and the precision,
// and comes before the body that may test its defines.
void attachShader(GLuint program, GLenum stage, std::string_view header, std::string_view body) {
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", header, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  // With no lengths given, the driver reads up to the closing zero that c_str supplies.
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 512> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // A deleted shader lives on while it is attached, so the program can still link with it and
  // nobody has to keep its name.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("a shader did not compile: {}", log.data()));
}

// With a buffer bound, OpenGL takes its pointer arguments as offsets into that buffer.
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Replaces the buffer's whole store, so the number of items may differ from one call to the next.
template <class T>
void fill(GLenum binding, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(binding, buffer);
  glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// The next smaller level of a picture: each pixel is the mean of the two by two below it, the
/// last row or column of an odd side taking the one beside it in too.
std::vector<glm::u8vec4> halved(std::span<const glm::u8vec4> pixels, glm::ivec2 size) {
  // A side of 1 stays 1, so 8x1 becomes 4x1 and not a picture without rows.
  const glm::ivec2 half = glm::max(size / 2, 1);
  std::vector<glm::u8vec4> result(static_cast<std::size_t>(half.x) * half.y);
  for (int y = 0; y < half.y; ++y) {
    // The clamp is for a side of 1: row 1 does not exist there, so row 0 counts twice.
    const int top = std::min(2 * y, size.y - 1), bottom = std::min(2 * y + 1, size.y - 1);
    for (int x = 0; x < half.x; ++x) {
      const int left = std::min(2 * x, size.x - 1), right = std::min(2 * x + 1, size.x - 1);
      const glm::uvec4 sum =
          glm::uvec4(pixels[top * size.x + left]) + glm::uvec4(pixels[top * size.x + right]) +
          glm::uvec4(pixels[bottom * size.x + left]) + glm::uvec4(pixels[bottom * size.x + right]);
      // Adding 2 rounds to the nearest: channels of 10, 10, 11 and 11 sum to 42, and 44 / 4 gives
      // 11. Sums reach 1020, too much for a byte, hence the wider vectors.
      result[y * half.x + x] = glm::u8vec4((sum + 2u) / 4u);
    }
  }
  return result;
}

}  // namespace

// Both rectangles are the same, so nothing is scaled. OpenGL ES asks for that when the source is
// multisampled, and for GL_NEAREST when depth is copied.
void copyPixels(GLuint from, GLuint to, glm::ivec2 low, glm::ivec2 high, GLbitfield buffers) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, buffers,
                    GL_NEAREST);
}

// Draws one triangle without vertex buffers, so the vertex shader has to place its corners without
// attributes. Vertex array 0 keeps the arrays of the last Geometry from being read.
void coverViewport(DrawStats& stats) {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.triangles;
  ++stats.drawCalls;
}

// With samples above 0 the colour lies in a renderbuffer and picture gets no storage; with 0 it
// lies in picture, which can be sampled and written. The new framebuffer stays bound.
Target::Target(glm::ivec2 size, int samples) : size(size) {
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples give ordinary storage. Depth goes through here in both cases because a
    // framebuffer is complete only if its attachments have the same number of samples.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (samples > 0) {
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  } else {
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
  }
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("cannot draw at {}x{}", size.x, size.y));
  }
}

void Target::read(std::vector<glm::u8vec4>& pixels) const {
  pixels.resize(static_cast<std::size_t>(size.x) * size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Pixels of four bytes meet the default row alignment of 4 at every width, so the rows come
  // without gaps.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// Needs a target made with 0 samples, and at least size.x * size.y pixels, since OpenGL reads that
// many without knowing the span's length.
void Target::write(std::span<const glm::u8vec4> pixels) const {
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// Both stages get the same header, so one define can switch code in each of them. Linking has to
// come before the uniforms are listed, as only then are their locations settled.
Program::Program(std::string_view vertex, std::string_view fragment, std::string_view header)
    : name_(glCreateProgram()) {
  attachShader(name_, GL_VERTEX_SHADER, header, vertex);
  attachShader(name_, GL_FRAGMENT_SHADER, header, fragment);
  glLinkProgram(name_);
  GLint linked = 0, count = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("a shader program did not link");
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    // Holds 63 characters and the closing zero; a uniform's name has to fit, as its location is
    // looked up by what is stored here. OpenGL lists an array with [0] after its name, and set
    // must be given that form.
    std::array<char, 64> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, i, name.size(), nullptr, &length, &type, name.data());
    uniforms_.push_back({name.data(), glGetUniformLocation(name_, name.data()), type});
  }
}

// The pointer leads into uniforms_, which does not change after construction. Null also for a
// uniform that the shader declares but does not use, since the driver may leave it out of the
// active ones.
const Program::Uniform* Program::find(std::string_view name) const {
  const auto match = std::ranges::find(uniforms_, name, &Uniform::name);
  return match == uniforms_.end() ? nullptr : &*match;
}

// Serves samplers too, whose value is the number of a texture unit.
void Program::set(std::string_view name, int value) const {
  if (const Uniform* uniform = find(name)) glUniform1i(uniform->location, value);
}

// The type declared in the shader decides how many components are sent. The float overload fills
// all four, so 0.5 given to a vec3 arrives as 0.5 three times. A uniform of another type is left
// as it was.
void Program::set(std::string_view name, glm::vec4 value) const {
  const Uniform* uniform = find(name);
  if (!uniform) return;
  if (uniform->type == GL_FLOAT) glUniform1fv(uniform->location, 1, &value.x);
  if (uniform->type == GL_FLOAT_VEC2) glUniform2fv(uniform->location, 1, &value.x);
  if (uniform->type == GL_FLOAT_VEC3) glUniform3fv(uniform->location, 1, &value.x);
  if (uniform->type == GL_FLOAT_VEC4) glUniform4fv(uniform->location, 1, &value.x);
}

// Both glm and OpenGL store matrices column by column, so nothing is transposed.
void Program::set(std::string_view name, const glm::mat3& value) const {
  if (const Uniform* it = find(name)) glUniformMatrix3fv(it->location, 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view name, const glm::mat4& value) const {
  if (const Uniform* it = find(name)) glUniformMatrix4fv(it->location, 1, GL_FALSE, &value[0].x);
}

// Records the vertex layout once; upload refills the same buffers, so it stays valid. A row's
// place in kAttributes is its attribute location, so the order has to agree with the vertex
// shaders: position 0, normal 1, color 2, uv 3.
Geometry::Geometry() {
  struct Attribute {
    GLint parts;
    GLenum type;
    std::size_t offset;
  };
  static constexpr std::array<Attribute, 4> kAttributes{
      {{3, GL_FLOAT, offsetof(Vertex, position)},
       {4, GL_BYTE, offsetof(Vertex, normal)},
       {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
       {2, GL_FLOAT, offsetof(Vertex, uv)}}};
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  for (GLuint location = 0; const auto& [parts, type, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0, while floats pass
    // unchanged.
    glVertexAttribPointer(location++, parts, type, type != GL_FLOAT, sizeof(Vertex),
                          byteOffset(offset));
  }
}

void Geometry::upload(const Mesh& mesh, GLenum usage) {
  // The element buffer's binding is stored in the vertex array bound at the time; without this
  // line the indices would be tied to whichever layout was bound last.
  glBindVertexArray(layout_);
  fill(GL_ARRAY_BUFFER, vertices_, mesh.vertices, usage);
  fill(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.indices, usage);
}

// Takes indices from firstIndex up to but not including endIndex: 6 and 18 draw 12 indices, 4
// triangles, from byte 24. endIndex must not be the smaller, as the unsigned difference would
// wrap.
void Geometry::draw(std::uint32_t firstIndex, std::uint32_t endIndex, DrawStats& stats) const {
  const auto count = static_cast<GLsizei>(endIndex - firstIndex);
  if (count == 0) return;
  glBindVertexArray(layout_);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 byteOffset(firstIndex * sizeof(std::uint32_t)));
  stats.triangles += count / 3;
  ++stats.drawCalls;
}

// Reads the mesh only when its address is new, so later changes to it do not reach the device. The
// reference survives growth of the map, which does not move its elements, but not the sweep that
// drops the copy.
const Geometry& Uploads::geometry(const MeshPtr& mesh) {
  const auto [entry, fresh] = meshes_.try_emplace(mesh.get());
  MeshCopy& copy = entry->second;
  if (fresh) {
    copy.original = mesh;
    copy.geometry.upload(*mesh, GL_STATIC_DRAW);
  }
  return copy.geometry;
}

std::vector<std::vector<glm::u8vec4>> smallerLevels(const Texture& texture) {
  // Nothing is drawn at much under a sixteenth of its size.
  constexpr int kSmallestLevel = 4;
  std::vector<std::vector<glm::u8vec4>> levels;
  glm::ivec2 size{texture.width, texture.height};
  // Without all its pixels there is nothing to average, and halved would read past the end.
  if (texture.pixels.size() != static_cast<std::size_t>(size.x) * size.y) return levels;
  // 8x2 gives 4x1, 2x1 and 1x1 and stops there; 256x256 stops after four levels, at 16x16.
  while (std::ssize(levels) < kSmallestLevel && (size.x > 1 || size.y > 1)) {
    levels.push_back(halved(levels.empty() ? texture.pixels : levels.back(), size));
    size = glm::max(size / 2, 1);
  }
  return levels;
}

void Uploads::bind(const TexturePtr& texture) {
  TextureCopy& copy = textures_[texture.get()];
  copy.idleFrames = 0;
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // A new entry has an empty weak pointer, which counts as expired, so it is filled even when the
  // versions agree at 0. Whoever changes a texture's pixels has to change its version too, or the
  // old copy stays.
  if (!copy.original.expired() && copy.version == texture->version) return;
  copy.original = texture;
  copy.version = texture->version;
  // The smaller levels are made here: the device would make them by drawing, with a program
  // that it has to build first.
  glm::ivec2 size{texture->width, texture->height};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels.data());
  const std::vector<std::vector<glm::u8vec4>> levels = smallerLevels(*texture);
  for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
    size = glm::max(size / 2, 1);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 levels[level - 1].data());
  }
  // OpenGL otherwise expects levels down to 1x1 and treats the texture as incomplete without them.
  // With no smaller levels the limit is 0, and the full picture serves at every size.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
  // Blending two levels would double the cost of every textured pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

// Uses find because indexing the map, as bind does, would create an empty copy.
void Uploads::keep(const TexturePtr& texture) {
  if (const auto copy = textures_.find(texture.get()); copy != textures_.end()) {
    copy->second.idleFrames = 0;
  }
}

void Uploads::sweep() {
  const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
  // Meshes stay for as long as their originals live; textures also age.
  std::erase_if(meshes_, orphaned);
  for (auto& [original, copy] : textures_) ++copy.idleFrames;
  std::erase_if(textures_, [&](const auto& entry) {
    return orphaned(entry) || entry.second.idleFrames > kIdleFramesKept;
  });
}

}  // namespace wf::gl
