// Owners of OpenGL objects. They live and die while their context is current.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/draw_stats.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace wf::gl {

template <auto Create, auto Delete>
class Name {
 public:
  Name() { Create(1, &name_); }
  ~Name() { Delete(1, &name_); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;

/// Copies a rectangle of pixels to the same place in another framebuffer.
void copyPixels(GLuint from, GLuint to, glm::ivec2 low, glm::ivec2 high, GLbitfield buffers);

/// Runs a program made with kScreenVertex over every pixel.
void coverViewport(DrawStats& stats);

/// Colour and depth to draw into.
class Target {
 public:
  Target(glm::ivec2 size, int samples);

  /// Its colour, row after row from the bottom. It must not be multisampled.
  void read(std::vector<glm::u8vec4>& pixels) const;
  void write(std::span<const glm::u8vec4> pixels) const;

  const glm::ivec2 size;
  const Framebuffer framebuffer;
  const TextureName picture;  ///< Holds the colour, unless that is multisampled.

 private:
  Name<glGenRenderbuffers, glDeleteRenderbuffers> color_, depth_;
};

class Program {
 public:
  /// `header` goes before both sources. Throws if they do not compile.
  Program(std::string_view vertex, std::string_view fragment, std::string_view header = {});
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void use() const { glUseProgram(name_); }

  // Each sets a uniform of the program in use; one that it does not declare is passed over.
  void set(std::string_view name, int value) const;
  /// Fills a float or a vector of any length from the front of `value`.
  void set(std::string_view name, glm::vec4 value) const;
  void set(std::string_view name, float value) const { set(name, glm::vec4(value)); }
  void set(std::string_view name, Vec2 value) const { set(name, glm::vec4(value, 0, 0)); }
  void set(std::string_view name, Vec3 value) const { set(name, glm::vec4(value, 0)); }
  void set(std::string_view name, const glm::mat3& value) const;
  void set(std::string_view name, const glm::mat4& value) const;

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };
  const Uniform* find(std::string_view name) const;

  GLuint name_;
  std::vector<Uniform> uniforms_;
};

/// A mesh's vertices and indices on the device.
class Geometry {
 public:
  Geometry();

  void upload(const Mesh& mesh, GLenum usage);
  void draw(std::uint32_t firstIndex, std::uint32_t endIndex, DrawStats& stats) const;

 private:
  Name<glGenVertexArrays, glDeleteVertexArrays> layout_;
  Name<glGenBuffers, glDeleteBuffers> vertices_, indices_;
};

/// The smaller levels of a picture that the device draws it from where it is drawn smaller, each
/// half the size of the one before; none unless it holds all its pixels.
std::vector<std::vector<glm::u8vec4>> smallerLevels(const Texture& texture);

/// The device's copies of meshes and textures, each made when it is first drawn.
class Uploads {
 public:
  const Geometry& geometry(const MeshPtr& mesh);
  /// Binds it to the active texture unit.
  void bind(const TexturePtr& texture);
  /// Keeps its copy, if it has one, as if it had been drawn in this frame.
  void keep(const TexturePtr& texture);
  /// Drops the copies whose originals are gone, before another can take the same address,
  /// and those of textures that have gone out of use. Call it once in each frame.
  void sweep();

 private:
  struct MeshCopy {
    std::weak_ptr<const Mesh> original;
    Geometry geometry;
  };
  struct TextureCopy {
    std::weak_ptr<const Texture> original;
    unsigned version = 0;
    int idleFrames = 0;
    TextureName name;
  };

  std::unordered_map<const Mesh*, MeshCopy> meshes_;
  std::unordered_map<const Texture*, TextureCopy> textures_;
};

}  // namespace wf::gl
