#include "sdk/storage/Rijndael256.h"

#include <algorithm>
#include <bit>

namespace brenzo {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;

// A block is a grid of bytes, stored column by column.
constexpr int kRows = 4;
constexpr int kColumns = Rijndael256::kBlockBytes / kRows;
using Column = std::array<Byte, kRows>;

constexpr std::array<int, kRows> kRowShifts{0, 1, 3, 4};
constexpr Column kMix{2, 3, 1, 1};
constexpr Column kUnmix{14, 11, 13, 9};

// In the field of 256 elements modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte left, Byte right) {
  constexpr Byte kReduction = 0x1B;
  constexpr Byte kTopBit = 0x80;
  Byte product = 0;
  for (; right != 0; right >>= 1) {
    if (right & 1) product ^= left;
    left = (left << 1) ^ (left & kTopBit ? kReduction : 0);
  }
  return product;
}

using ByteTable = std::array<Byte, 256>;

struct Substitutions {
  ByteTable forward;
  ByteTable backward;
};

// Each byte maps to an affine transform of its inverse in the field.
constexpr Substitutions kSubstitutions = [] {
  constexpr Byte kGenerator = 3;
  constexpr Byte kGeneratorInverse = 0xF6;
  constexpr Byte kAffineConstant = 0x63;
  Substitutions tables{};
  const auto add = [&](Byte value, Byte inverse) {
    Byte image = kAffineConstant;
    for (int turn = 0; turn <= 4; ++turn) image ^= std::rotl(inverse, turn);
    tables.forward[value] = image;
    tables.backward[image] = value;
  };
  add(0, 0);
  Byte value = 1;
  Byte inverse = 1;
  do {
    add(value, inverse);
    value = Multiply(value, kGenerator);
    inverse = Multiply(inverse, kGeneratorInverse);
  } while (value != 1);
  return tables;
}();

template <class Bytes>
Bytes Substitute(Bytes bytes, const ByteTable& table) {
  for (Byte& byte : bytes) byte = table[byte];
  return bytes;
}

enum class Shift { Left = 1, Right = -1 };

Block ShiftRows(const Block& block, Shift shift) {
  Block shifted;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int source = (column + kColumns + static_cast<int>(shift) * kRowShifts[row]) % kColumns;
      shifted[column * kRows + row] = block[source * kRows + row];
    }
  }
  return shifted;
}

Block MixColumns(const Block& block, const Column& factors) {
  Block mixed{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      for (int term = 0; term < kRows; ++term) {
        mixed[column * kRows + row] ^= Multiply(block[column * kRows + (row + term) % kRows], factors[term]);
      }
    }
  }
  return mixed;
}

Block NextRoundKey(Block key, Byte roundConstant) {
  Column carried;
  std::rotate_copy(key.end() - kRows, key.end() - kRows + 1, key.end(), carried.begin());
  carried = Substitute(carried, kSubstitutions.forward);
  carried[0] ^= roundConstant;
  for (int column = 0; column < kColumns; ++column) {
    if (column == kColumns / 2) carried = Substitute(carried, kSubstitutions.forward);
    for (int row = 0; row < kRows; ++row) {
      key[column * kRows + row] ^= carried[row];
      carried[row] = key[column * kRows + row];
    }
  }
  return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : _roundKeys{key} {
  Byte roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round) {
    _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
    roundConstant = Multiply(roundConstant, 2);
  }
}

Block Rijndael256::Encipher(Block block) const {
  block = Xor(block, _roundKeys[0]);
  for (int round = 1; round <= kRounds; ++round) {
    block = ShiftRows(Substitute(block, kSubstitutions.forward), Shift::Left);
    if (round < kRounds) block = MixColumns(block, kMix);
    block = Xor(block, _roundKeys[round]);
  }
  return block;
}

Block Rijndael256::Decipher(Block block) const {
  for (int round = kRounds; round >= 1; --round) {
    block = Xor(block, _roundKeys[round]);
    if (round < kRounds) block = MixColumns(block, kUnmix);
    block = Substitute(ShiftRows(block, Shift::Right), kSubstitutions.backward);
  }
  return Xor(block, _roundKeys[0]);
}

Block Rijndael256::Xor(Block left, const Block& right) {
  for (int index = 0; index < kBlockBytes; ++index) left[index] ^= right[index];
  return left;
}

}  // namespace brenzo
