#pragma once
// Syntax highlighting of Tavix scripts for the editors of a Linux desktop,
// made from the language's words (language_words.h) and its lexical rules:
// statements, commands, keywords, labels, string variables, literals,
// numbers and nested { comments }, all without regard to case.
#include <string>
#include <vector>

#include "interpreter/highlighting/language_words.h"

namespace highlighting {

struct SyntaxFile {
  std::string path;  // relative to the output folder
  std::string text;
};

// GtkSourceView (gedit, mousepad, GNOME Text Editor): gtksourceview/tavix.lang
std::string gtkSourceViewLanguage(const LanguageWords& words);
// KSyntaxHighlighting (Kate, KWrite, KDevelop): ksyntaxhighlighting/tavix.xml
std::string kateSyntax(const LanguageWords& words);
// Vim: vim/syntax/tavix.vim and vim/ftdetect/tavix.vim
std::string vimSyntax(const LanguageWords& words);
std::string vimFileTypeDetection();

std::vector<SyntaxFile> syntaxFiles(const LanguageWords& words);

}  // namespace highlighting
