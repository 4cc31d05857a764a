#pragma once
// A linked GLSL program and its uniform locations, looked up once by name.

#include <string>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/GlFunctions.h"

namespace app {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false with error() holding the driver's log on failure. Attribute
  // locations are fixed by the shaders' layout qualifiers. Sources start after the version
  // line, which is always kShaderHeader's.
  bool Build(const char* vertexSource, const char* fragmentSource);
  const std::string& error() const { return error_; }

  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }
  // Forgets the program without deleting it: its context is gone, and in a new one the same
  // name may already be someone else's.
  void Abandon() {
    id_ = 0;
    locations_.clear();
  }
  GLint Location(const char* name);

  void Set(const char* name, float v) { glUniform1f(Location(name), v); }
  void Set(const char* name, int v) { glUniform1i(Location(name), v); }
  void Set(const char* name, const glm::vec3& v);
  void Set(const char* name, const glm::vec4& v);
  void Set(const char* name, const glm::mat3& m);
  void Set(const char* name, const glm::mat4& m);

 private:
  GLuint Compile(GLenum kind, const char* source);

  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
  std::string error_;
};

}  // namespace app
