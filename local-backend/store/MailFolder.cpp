/*
 * Writes each mail as three header lines, a blank line and the body, and reads the files back in
 * that same layout. Send and ReadAll must therefore agree on the order of the fields.
 */
#include "local-backend/store/MailFolder.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "local-backend/Content.h"

namespace brenzo::backend {
namespace {

namespace fs = std::filesystem;

constexpr int kNumberWidth = 5;

// The value of the next "Name: value" line.
std::string ReadField(std::istream& stream) {
  std::string name;
  std::string value;
  std::getline(stream >> name >> std::ws, value);
  return value;
}

std::string NextFileName(const fs::path& folder) {
  int highest = 0;
  // atoi reads the leading digits, so "00012.txt" leads to "00013.txt"; a name without them counts
  // as 0. Taking the highest number instead of the file count avoids reusing a name after older
  // files are deleted.
  for (const fs::path& file : FilesIn(folder)) highest = std::max(highest, std::atoi(file.filename().c_str()));
  std::ostringstream name;
  name << std::setfill('0') << std::setw(kNumberWidth) << highest + 1 << ".txt";
  return name.str();
}

}  // namespace

void MailFolder::Send(const Mail& mail) {
  fs::create_directories(_folder);
  fs::permissions(_folder, fs::perms::owner_all);
  const fs::path file = _folder / NextFileName(_folder);
  std::ofstream stream(file);
  stream << "To: " << mail.to << "\nSubject: " << mail.subject << "\nCode: " << mail.code << "\n\n" << mail.body;
  // A failed open shows up here too, and the callback below runs only once the text is written
  // out.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
  if (_onMail) _onMail(file);
}

std::vector<Mail> MailFolder::ReadAll() const {
  std::vector<Mail> mails;
  for (const fs::path& file : FilesIn(_folder)) {
    std::ifstream stream(file);
    // Braced initializers are evaluated from left to right, so the fields are read in file order.
    Mail mail{.to = ReadField(stream), .subject = ReadField(stream), .code = ReadField(stream)};
    std::getline(stream >> std::ws, mail.body, '\0');
    mails.push_back(std::move(mail));
  }
  return mails;
}

}  // namespace brenzo::backend
