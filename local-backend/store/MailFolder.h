#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "local-backend/Records.h"

namespace brenzo::backend {

// The outbox: in place of sending a mail, it writes a numbered text file that only its owner can read.
class MailFolder {
 public:
  using OnMail = std::function<void(const std::filesystem::path& file)>;

  MailFolder(std::filesystem::path folder, OnMail onMail) : _folder(std::move(folder)), _onMail(std::move(onMail)) {}

  void Send(const Mail& mail);
  // Oldest first.
  std::vector<Mail> ReadAll() const;

 private:
  std::filesystem::path _folder;
  OnMail _onMail;
};

}  // namespace brenzo::backend
