#pragma once
// Builds the parameter string of an asset: everything its picture or sound depends
// on, written out so that changing any of it changes the asset's manifest hash.
#include "tools/assetgen/color.h"
#include "tools/assetgen/shape.h"

#include <sstream>
#include <string>
#include <string_view>

namespace assetgen {

class Params {
  public:
    template <class T> Params& operator()(std::string_view key, const T& value) {
        out_ << key << '=';
        write(value);
        out_ << ';';
        return *this;
    }
    std::string str() const { return out_.str(); }

  private:
    template <class T> void write(const T& value) { out_ << value; }
    void write(const Color& c) { out_ << c.r << ',' << c.g << ',' << c.b << ',' << c.a; }
    void write(const glm::vec2& v) { out_ << v.x << ',' << v.y; }
    void write(const Box& b) { out_ << b.x0 << ',' << b.y0 << ',' << b.x1 << ',' << b.y1; }
    void write(bool b) { out_ << (b ? "yes" : "no"); }

    std::ostringstream out_;
};

} // namespace assetgen
