// The two parts of a path as this system writes it: the folder it names a
// file in and the file's last name.
#pragma once
#include <string>

// "." for a name without a slash, "/" for one at the root.
inline std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

inline std::string LastNameOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
