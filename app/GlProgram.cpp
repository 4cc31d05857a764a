/*
 * Compiles and links one pair of shaders, then hands out uniform locations by name. Build runs
 * Compile for each stage and leaves either a linked program in id_ or zero with the driver's log
 * in error_. The Set overloads resolve names through Location and its cache, and write to
 * whichever program is current, so Use has to come first.
 */
#include "app/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace app {

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GLuint GlProgram::Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  // Sources are written without their version line: one dialect, put in front here.
  const char* parts[2] = {kShaderHeader, source};
  // Null lengths tell GL that both strings end in a null character.
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an empty log still reads as an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error_ =
        std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion here; GL releases them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetProgramInfoLog(id_, length, nullptr, log.data());
    error_ = std::string("link: ") + log.data();
    glDeleteProgram(id_);
    // Zeroed so that the destructor doesn't delete the same name again.
    id_ = 0;
    return false;
  }
  return true;
}

// A name the linker dropped yields -1, which is cached too; glUniform calls silently ignore that
// location.
GLint GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, name);
  locations_.emplace(name, loc);
  return loc;
}

void GlProgram::Set(const char* name, const glm::vec3& v) {
  glUniform3fv(Location(name), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* name, const glm::vec4& v) {
  glUniform4fv(Location(name), 1, glm::value_ptr(v));
}
// GL_FALSE because glm already stores matrices by column, as GL expects.
void GlProgram::Set(const char* name, const glm::mat3& m) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace app
