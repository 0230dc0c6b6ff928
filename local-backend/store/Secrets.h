#pragma once

#include <string>

namespace brenzo::backend {

// 256 random bits as text.
std::string RandomToken();
// Six digits.
std::string RandomCode();
// Short enough to type, and without characters that look alike.
std::string RandomPassword();

// What is stored in place of a random secret.
std::string Digest(const std::string& secret);

// A salted PBKDF2 hash that carries its own salt and work factor.
std::string HashPassword(const std::string& password, int iterations);
bool MatchesHash(const std::string& password, const std::string& hash);

}  // namespace brenzo::backend
