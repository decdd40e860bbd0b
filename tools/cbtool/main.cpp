// cbtool: writes the scrambled ".cb" form of a configuration table and reads one back.
//
//   cbtool encode <table.xml> [<table.cb>]   the ".cb" file (default: beside the table)
//   cbtool decode <table.cb> [<table.xml>]   the text (default: standard output)
//
// Both commands check that the text is well-formed XML; decode still writes what it read.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlFile.h"

namespace
{
int usage()
{
    std::cerr << "usage: cbtool encode <table.xml> [<table.cb>]\n"
                 "       cbtool decode <table.cb> [<table.xml>]\n";
    return 2;
}

bool readFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return !in.bad();
}

bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

// Reports why the text is not a well-formed document; true when it is.
bool checkXml(const std::string& text, const std::string& what)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS)
        return true;
    std::cerr << "cbtool: " << what << " is not well-formed XML: " << document.ErrorStr() << "\n";
    return false;
}

int encode(const std::string& input, std::string output)
{
    if (output.empty())
        ZRN_XmlFile::parseFileName(input, output);
    if (sameFile(input, output))
    {
        std::cerr << "cbtool: " << input << " has no extension to replace; name the output\n";
        return 1;
    }
    std::string text;
    if (!readFile(input, text))
    {
        std::cerr << "cbtool: cannot read " << input << "\n";
        return 1;
    }
    if (!checkXml(text, input))
        return 1;
    std::istringstream in(text);
    std::ostringstream scrambled;
    if (!ZRN_XmlFile::encrypt_stream(in, scrambled))
    {
        std::cerr << "cbtool: " << input << " holds a 0xFF byte, which would end the text early\n";
        return 1;
    }
    if (!writeFile(output, scrambled.str()))
    {
        std::cerr << "cbtool: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}

int decode(const std::string& input, const std::string& output)
{
    std::ifstream in(input, std::ios::binary);
    if (!in)
    {
        std::cerr << "cbtool: cannot read " << input << "\n";
        return 1;
    }
    const std::string text = ZRN_XmlFile::decrypt_stream(in);
    if (output.empty())
        std::cout << text;
    else if (sameFile(input, output) || !writeFile(output, text))
    {
        std::cerr << "cbtool: cannot write " << output << "\n";
        return 1;
    }
    return checkXml(text, input) ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
        return usage();
    const std::string command = argv[1];
    const std::string output = argc == 4 ? argv[3] : "";
    if (command == "encode")
        return encode(argv[2], output);
    if (command == "decode")
        return decode(argv[2], output);
    return usage();
}
