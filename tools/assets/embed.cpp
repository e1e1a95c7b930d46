// kestrune-embed: turns the built-in pictures into a C++ source for the game.
//
//   kestrune-embed OUT.cpp DIR NAME...   embeds DIR/NAME.png for each NAME
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kestrune-embed OUT.cpp DIR NAME...\n");
        return 2;
    }
    const std::string dir = argv[2];
    std::string out =
        "// Made by kestrune-embed from the generator's built-in pictures. Do not edit.\n"
        "#include \"art/builtin_art_table.h\"\n\n"
        "namespace kestrune::art {\nnamespace {\n";
    std::string table;
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        std::ifstream f(dir + "/" + name + ".png", std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
        if (!f.good() && !f.eof()) {
            std::fprintf(stderr, "kestrune-embed: cannot read %s/%s.png\n", dir.c_str(),
                         name.c_str());
            return 1;
        }
        if (bytes.empty()) {
            std::fprintf(stderr, "kestrune-embed: %s/%s.png is missing or empty\n", dir.c_str(),
                         name.c_str());
            return 1;
        }
        out += "const unsigned char k" + std::to_string(i) + "[] = {";
        for (size_t j = 0; j < bytes.size(); ++j) {
            if (j % 20 == 0) out += "\n";
            out += std::to_string(static_cast<unsigned char>(bytes[j])) + ",";
        }
        out += "\n};\n";
        table += "    {\"" + name + "\", {k" + std::to_string(i) + ", sizeof k" +
                 std::to_string(i) + "}},\n";
    }
    out += "}  // namespace\n\nconst BuiltinEntry kBuiltinPictures[] = {\n" + table +
           "};\nconst std::size_t kBuiltinPictureCount = sizeof kBuiltinPictures / sizeof "
           "kBuiltinPictures[0];\n\n}  // namespace kestrune::art\n";
    std::ofstream o(argv[1], std::ios::binary | std::ios::trunc);
    o << out;
    o.close();
    if (!o) {
        std::fprintf(stderr, "kestrune-embed: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
