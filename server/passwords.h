#pragma once

#include <cstdint>
#include <string>

namespace dawnforge::server {

// OWASP's 2023 figure for PBKDF2-HMAC-SHA256. Each stored hash names its own count, so
// raising this later keeps old accounts working.
constexpr int kDefaultPbkdf2Iterations = 600'000;

// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (hexadecimal), with 16 random salt bytes and a
// 32-byte hash.
std::string HashPassword(const std::string& password, int iterations);
// Constant-time comparison against a stored hash; false for a malformed one.
bool VerifyPassword(const std::string& password, const std::string& stored);

// 32 random bytes from the operating system's generator, as 64 hexadecimal digits.
std::string NewToken();
// What the database keeps of a token: a leaked table does not give working sessions.
std::string TokenHash(const std::string& token);

}  // namespace dawnforge::server
