// The router of the loopback server (`yeniMux`): the ping route and the file route. It works on
// plain request and response values, so it is tested without sockets.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/body.h"
#include "server/trees.h"

struct HttpRequest {
  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
  }
};

struct HttpResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;

  void set(const std::string& name, const std::string& value);
  std::string get(const std::string& name) const;
  void setText(std::string t) {
    body_.clear();
    body_.addText(std::move(t));
  }
  void setView(std::string_view v, std::shared_ptr<const void> owned = nullptr) {
    body_.clear();
    body_.addView(v, std::move(owned));
  }
  void setFile(const std::filesystem::path& file, uint64_t offset, uint64_t length) {
    body_.clear();
    body_.addFile(file, offset, length);
  }
  Body& content() { return body_; }
  const Body& content() const { return body_; }
  // The body when it is held in memory (see Body::memory).
  std::string_view body() const { return body_.memory(); }

 private:
  Body body_;
};

// The cleaner service worker answered for every path ending in "/sw.js".
extern const char* const kCleanerServiceWorker;

using TreeSource = std::function<std::shared_ptr<const Tree>()>;

class Router {
 public:
  explicit Router(TreeSource source) : source_(std::move(source)) {}
  // The answer to one request; for HEAD the caller sends the headers only.
  HttpResponse handle(const HttpRequest& req) const;

 private:
  HttpResponse files(const HttpRequest& req, const std::string& path, const std::string& query) const;
  TreeSource source_;
};

// A router over the content source of the moment.
Router yeniMux();
