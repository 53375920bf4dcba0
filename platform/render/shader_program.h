#pragma once
// A linked GLSL ES 3.00 program. Compile errors are logged with the program's name and
// leave it invalid (the renderer then skips what would use it).
#include <string>
#include <string_view>

namespace engine {

class ShaderProgram {
  public:
    // `defines` go right after the #version line ("#define LIT\n").
    ShaderProgram(std::string name, std::string_view vertex, std::string_view fragment,
                  std::string_view defines = {});
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool valid() const { return id_ != 0; }
    unsigned id() const { return id_; }
    void use() const;
    // -1 when the program has no such uniform (or the linker dropped it).
    int uniform(const char* name) const;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    unsigned id_ = 0;
};

} // namespace engine
