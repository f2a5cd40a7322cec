// lume-icon-pam SIZE OUT.pam: the program's icon drawn SIZE x SIZE as a PAM picture with alpha.
// A build step only: the desktop's icon files are scaled down from one large drawing of it, so
// their edges are smooth at every size.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "res/resources.h"

int main(int argc, char** argv) {
  int size = 0;
  std::string sizeText = argc == 3 ? argv[1] : "";
  auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (argc != 3 || ec != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 || size > 4096) {
    std::fputs("usage: lume-icon-pam SIZE OUT.pam (SIZE 1..4096)\n", stderr);
    return 2;
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  lume::res::DrawIcon(size, pixels.data());
  std::vector<unsigned char> bytes;
  bytes.reserve(pixels.size() * 4);
  for (uint32_t argb : pixels) {
    bytes.push_back(static_cast<unsigned char>(argb >> 16));
    bytes.push_back(static_cast<unsigned char>(argb >> 8));
    bytes.push_back(static_cast<unsigned char>(argb));
    bytes.push_back(static_cast<unsigned char>(argb >> 24));
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  std::fprintf(out, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", size, size);
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (std::fclose(out) != 0 || !written) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
