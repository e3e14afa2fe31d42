#include "core/log/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace jyr::utils {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();

    // Cut the namespaces of the outermost name only: template arguments keep theirs.
    std::size_t end = name.find('<');
    if (end == std::string::npos) end = name.size();
    std::size_t colon = name.rfind("::", end);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace jyr::utils
