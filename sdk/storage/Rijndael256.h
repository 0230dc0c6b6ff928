#pragma once

#include <array>
#include <cstdint>

namespace brenzo {

// The Rijndael block cipher with 256-bit blocks and keys. Crypto libraries offer only its 128-bit variant, AES.
class Rijndael256 {
 public:
  static constexpr int kBlockBytes = 32;
  using Block = std::array<std::uint8_t, kBlockBytes>;

  explicit Rijndael256(const Block& key);

  Block Encipher(Block block) const;
  Block Decipher(Block block) const;

  static Block Xor(Block left, const Block& right);

 private:
  static constexpr int kRounds = 14;

  std::array<Block, kRounds + 1> _roundKeys;
};

}  // namespace brenzo
