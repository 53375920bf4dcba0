/*
 * Builds a GL program in the constructor: both bodies are compiled behind the same version line
 * and defines, then linked, and the id is kept only if all of it succeeded. A failure is logged
 * and leaves the id at 0, which valid() reports and uniform() answers with -1. Building needs a
 * current GL context.
 */
#include "platform/render/shader_program.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"

#include <SDL.h>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kVersion = "#version 300 es\n";

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null and is 0 when there is no log, so one zero byte
    // at least keeps the result a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum type, std::string_view body, std::string_view defines,
               const std::string& name) {
    // GLSL ES wants #version first, so the defines go after it and a body must not bring its own.
    const std::string source = std::string(kVersion) + std::string(defines) + std::string(body);
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log::error("shader ", name, (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
                   " does not compile: ", infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertex, std::string_view fragment,
                             std::string_view defines)
    : name_(std::move(name)) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, defines, name_);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, defines, name_);
    if (vs && fs) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE)
            id_ = program;
        else {
            log::error("shader ", name_, " does not link: ", infoLog(program, true));
            glDeleteProgram(program);
        }
    }
    // GL keeps an attached shader until its program goes, so this is right after a good link and
    // also frees a lone shader whose partner failed.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    // GL calls need a context, and at shutdown it may already be gone.
    if (id_ && SDL_GL_GetCurrentContext()) glDeleteProgram(id_);
}

void ShaderProgram::use() const {
    glUseProgram(id_);
}

int ShaderProgram::uniform(const char* name) const {
    return id_ ? glGetUniformLocation(id_, name) : -1;
}

} // namespace engine
