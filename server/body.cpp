/*
 * Builds a response body from pieces kept in order, and reads on-disk spans only when asked.
 */
#include "server/body.h"

void Body::addText(std::string t) {
  BodyPiece p;
  p.text = std::move(t);
  p.isText = true;
  pieces_.push_back(std::move(p));
}

void Body::addView(std::string_view v, std::shared_ptr<const void> owned) {
  BodyPiece p;
  p.view = v;
  p.owned = std::move(owned);
  pieces_.push_back(std::move(p));
}

void Body::addFile(const std::filesystem::path& file, uint64_t offset, uint64_t length) {
  BodyPiece p;
  p.file = file;
  p.offset = offset;
  p.length = length;
  pieces_.push_back(std::move(p));
}

uint64_t Body::size() const {
  uint64_t n = 0;
  for (const auto& p : pieces_) n += p.size();
  return n;
}

std::string_view Body::memory() const {
  // Returns bytes only for a body of exactly one in-memory piece; no pieces, several pieces or a
  // file piece give an empty view.
  if (pieces_.size() == 1 && !pieces_[0].onDisk()) return pieces_[0].bytes();
  return {};
}

size_t readSpan(const BodyPiece& piece, uint64_t at, char* buf, size_t n, std::ifstream& in) {
  if (at >= piece.length) return 0;
  // Clamps the request to what is left of the span: with length 100, at 90 and n 64, it reads 10.
  if (n > piece.length - at) n = static_cast<size_t>(piece.length - at);
  if (!in.is_open()) {
    in.open(piece.file, std::ios::binary);
    if (!in) return 0;
  }
  // Clears end-of-file or failure flags left by an earlier read, so the seek and the read can
  // work.
  in.clear();
  in.seekg(static_cast<std::streamoff>(piece.offset + at));
  in.read(buf, static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount());
}
