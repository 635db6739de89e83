// SHA-256 through Windows' BCrypt.
#include "platform/sha256.h"

#include <windows.h>
#include <bcrypt.h>

#include <stdexcept>

namespace platform {

// Holds the algorithm provider and the hash object. Each is released only if it was opened, hash
// before provider.
struct Sha256::State {
  BCRYPT_ALG_HANDLE alg = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  ~State() {
    if (hash) BCryptDestroyHash(hash);
    if (alg) BCryptCloseAlgorithmProvider(alg, 0);
  }
};

Sha256::Sha256() : s_(new State) {
  // A negative NTSTATUS means failure. Throwing then lets State's destructor release whatever was
  // already opened.
  if (BCryptOpenAlgorithmProvider(&s_->alg, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0 ||
      BCryptCreateHash(s_->alg, &s_->hash, nullptr, 0, nullptr, 0, 0) < 0)
    throw std::runtime_error("SHA-256");
}

Sha256::~Sha256() = default;

void Sha256::update(const void* data, size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  while (n > 0) {
    // BCryptHashData takes a ULONG length, so large input is fed in chunks of 0x40000000 bytes.
    // Three times that size takes three calls.
    ULONG chunk = n > 0x40000000 ? 0x40000000 : static_cast<ULONG>(n);
    BCryptHashData(s_->hash, const_cast<PUCHAR>(p), chunk, 0);
    p += chunk;
    n -= chunk;
  }
}

std::string Sha256::hex() {
  unsigned char md[32];
  // SHA-256 gives 32 bytes, which become 64 hex digits.
  BCryptFinishHash(s_->hash, md, sizeof md, 0);
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : md) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace platform
