#pragma once
// Reading the records of a ".vpl" proposition file: sentences written back to back as
// "{" + sentence + "}", binary, no header.
#include <cstddef>
#include <string>
#include <vector>

// Splits the bytes of a whole file into its records. A running text starts empty; "}" ends a
// record (the running text, possibly empty, becomes one, and starts again empty); "{" is
// dropped; every other byte, line ends included, is appended. Bytes after the last "}" are
// dropped. Nothing is validated: a file without "{" still gives one record per "}". Linear time.
std::vector<std::string> leer_registros_vpl(const std::string& bytes);

// The number of "{" bytes: a file with more than one holds several sentences.
std::size_t contar_aperturas(const std::string& bytes);
