/*
 * Draws random secrets from OpenSSL's generator and turns secrets into text that can be stored.
 * The tokens, codes, passwords and salts all come from RandomText and differ in alphabet and
 * length. Digest is a single unsalted SHA-256, while passwords go through PBKDF2 with a fresh
 * salt. HashPassword writes the text that MatchesHash later takes apart, so the two must agree on
 * its layout.
 */
#include "local-backend/store/Secrets.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace brenzo::backend {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr size_t kTokenLength = 64;
constexpr size_t kSaltLength = 32;
constexpr size_t kCodeLength = 6;
// Twelve characters from an alphabet of 31 give about 59 bits.
constexpr size_t kPasswordLength = 12;

using Sha256 = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string RandomText(std::string_view alphabet, size_t length) {
  std::string text;
  while (text.size() < length) {
    uint64_t number = 0;
    // Only 1 means success. Going on after a failure would use number as it stands, so the call
    // throws instead.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) != 1) {
      throw std::runtime_error("the system gives no random numbers");
    }
    // A 64-bit number is so much larger than the alphabet that the remainder favours no character
    // noticeably.
    text += alphabet[number % alphabet.size()];
  }
  return text;
}

const unsigned char* BytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Hex(const Sha256& bytes) {
  std::string text;
  for (const unsigned char byte : bytes) {
    // The high half comes first: 175 gives 10 and 15, so "af".
    text += kHexDigits[byte / kHexDigits.size()];
    text += kHexDigits[byte % kHexDigits.size()];
  }
  return text;
}

// The salt goes in as its hexadecimal characters, not as decoded bytes. Changing that would
// invalidate every stored hash.
std::string Derive(const std::string& password, const std::string& salt, int iterations) {
  Sha256 key;
  if (PKCS5_PBKDF2_HMAC(password.data(), password.size(), BytesOf(salt), salt.size(), iterations, EVP_sha256(),
                        key.size(), key.data()) != 1) {
    throw std::runtime_error("the password cannot be hashed");
  }
  return Hex(key);
}

}  // namespace

std::string RandomToken() { return RandomText(kHexDigits, kTokenLength); }

std::string RandomCode() { return RandomText("0123456789", kCodeLength); }

std::string RandomPassword() { return RandomText("abcdefghjkmnpqrstuvwxyz23456789", kPasswordLength); }

// Equal secrets give equal digests, which lets a stored row be found by digest.
std::string Digest(const std::string& secret) {
  Sha256 digest;
  SHA256(BytesOf(secret), secret.size(), digest.data());
  return Hex(digest);
}

std::string HashPassword(const std::string& password, int iterations) {
  const std::string salt = RandomText(kHexDigits, kSaltLength);
  // Spaces can separate the fields because none of the three contains one.
  return std::to_string(iterations) + " " + salt + " " + Derive(password, salt, iterations);
}

bool MatchesHash(const std::string& password, const std::string& hash) {
  int iterations = 0;
  std::string salt;
  std::string expected;
  if (std::istringstream fields(hash); !(fields >> iterations >> salt >> expected)) return false;
  // The work factor comes from the hash itself, so hashes made with another one still match.
  const std::string derived = Derive(password, salt, iterations);
  // The sizes are compared first because CRYPTO_memcmp reads the same length from both sides. Its
  // running time does not depend on where they differ.
  return derived.size() == expected.size() && CRYPTO_memcmp(derived.data(), expected.data(), derived.size()) == 0;
}

}  // namespace brenzo::backend
