#pragma once

#include <cstdint>
#include <string>

namespace marevo::service {

// Where login tokens, codes and salts come from. The service uses the
// operating system's secure generator; tests script the bytes.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Fills `count` bytes; false when no secure bytes could be drawn.
    [[nodiscard]] virtual bool Fill(std::uint8_t* bytes, std::size_t count) = 0;
};

class SecureRandom final : public RandomSource {
public:
    bool Fill(std::uint8_t* bytes, std::size_t count) override;
};

// Helpers over a source. Both are empty when the source fails.
std::string RandomHex(RandomSource& random, std::size_t bytes);
std::string RandomDigits(RandomSource& random, std::size_t digits);

}  // namespace marevo::service
