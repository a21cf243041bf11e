#include "interpreter/highlighting/syntax_files.h"

namespace highlighting {
namespace {

constexpr const char* kMadeBy = "Made by the build from the interpreter's tables (tvx-syntax-files): do not edit.";

// Lexical rules, as the scanner reads them. Names are runs of letters,
// digits and "_"; a string variable's ends in "$"; a label is defined by a
// name and a colon at the very start of a line.
constexpr const char* kLabelDefinition = "^[A-Za-z_][A-Za-z0-9_]*:";
constexpr const char* kStringVariable = "[A-Za-z0-9_]+\\$";

std::string joined(const std::vector<std::string>& words, const std::string& before, const std::string& after) {
  std::string out;
  for (const std::string& w : words) out += before + w + after;
  return out;
}

// Vim keeps a line of keywords short enough to read.
std::string vimKeywords(const char* group, const std::vector<std::string>& words) {
  std::string out, line;
  for (const std::string& w : words) {
    if (!line.empty() && line.size() + w.size() > 70) {
      out += "syn keyword " + std::string(group) + line + "\n";
      line.clear();
    }
    line += " " + w;
  }
  if (!line.empty()) out += "syn keyword " + std::string(group) + line + "\n";
  return out;
}

}  // namespace

std::string gtkSourceViewLanguage(const LanguageWords& w) {
  // A name may not go on into another name character, nor into the "$" of a
  // string variable ("Str$" is a variable, not the command STR).
  const std::string keywordContext = R"~(
      <prefix>(?&lt;![A-Za-z0-9_])</prefix>
      <suffix>(?![A-Za-z0-9_$])</suffix>
)~";
  return std::string(R"~(<?xml version="1.0" encoding="UTF-8"?>
<!-- Tavix scripts. )~") + kMadeBy + R"~( -->
<language id="tavix" name="Tavix" version="2.0" section="Script">
  <metadata>
    <property name="mimetypes">text/x-tavix</property>
    <property name="globs">*.tvx;*.TVX</property>
    <property name="block-comment-start">{</property>
    <property name="block-comment-end">}</property>
  </metadata>
  <styles>
    <style id="comment" name="Comment" map-to="def:comment"/>
    <style id="string" name="String literal" map-to="def:string"/>
    <style id="number" name="Number" map-to="def:decimal"/>
    <style id="statement" name="Statement" map-to="def:keyword"/>
    <style id="command" name="Command" map-to="def:function"/>
    <style id="keyword" name="Keyword" map-to="def:special-constant"/>
    <style id="label" name="Label" map-to="def:preprocessor"/>
    <style id="string-variable" name="String variable" map-to="def:type"/>
    <style id="operator" name="Operator" map-to="def:operator"/>
  </styles>
  <default-regex-options case-sensitive="false"/>
  <definitions>
    <!-- Comments nest; quotes mean nothing inside them. -->
    <context id="comment" style-ref="comment" class="comment" class-disabled="no-spell-check">
      <start>\{</start>
      <end>\}</end>
      <include>
        <context ref="comment"/>
      </include>
    </context>
    <!-- A literal has no escapes, may span lines, and braces in it are text. -->
    <context id="string" style-ref="string" class="string" class-disabled="no-spell-check">
      <start>"</start>
      <end>"</end>
    </context>
    <context id="label-definition" style-ref="label">
      <match>)~" + kLabelDefinition + R"~(</match>
    </context>
    <context id="jump">
      <match>(?&lt;![A-Za-z0-9_])(GOTO|GOSUB)[ \t]+([A-Za-z_][A-Za-z0-9_]*)</match>
      <include>
        <context sub-pattern="1" style-ref="command"/>
        <context sub-pattern="2" style-ref="label"/>
      </include>
    </context>
    <context id="string-variable" style-ref="string-variable">
      <match>(?&lt;![A-Za-z0-9_]))~" + kStringVariable + R"~(</match>
    </context>
    <context id="statement" style-ref="statement">)~" +
         keywordContext + joined(w.statements, "      <keyword>", "</keyword>\n") + R"~(    </context>
    <context id="command" style-ref="command">)~" +
         keywordContext + joined(w.commands, "      <keyword>", "</keyword>\n") + R"~(    </context>
    <context id="keyword" style-ref="keyword">)~" +
         keywordContext + joined(w.keywords, "      <keyword>", "</keyword>\n") + R"~(    </context>
    <context id="number" style-ref="number">
      <match>(?&lt;![A-Za-z0-9_])[0-9]+(?![A-Za-z0-9_$])</match>
    </context>
    <context id="operator" style-ref="operator">
      <match>[-+*/=&lt;&gt;]</match>
    </context>
    <context id="tavix" class="no-spell-check">
      <include>
        <context ref="comment"/>
        <context ref="string"/>
        <context ref="label-definition"/>
        <context ref="jump"/>
        <context ref="string-variable"/>
        <context ref="statement"/>
        <context ref="command"/>
        <context ref="keyword"/>
        <context ref="number"/>
        <context ref="operator"/>
      </include>
    </context>
  </definitions>
</language>
)~";
}

std::string kateSyntax(const LanguageWords& w) {
  return std::string(R"~(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE language>
<!-- Tavix scripts. )~") + kMadeBy + R"~( -->
<language name="Tavix" section="Scripts" version="1" kateversion="5.0" extensions="*.tvx;*.TVX"
          mimetype="text/x-tavix" casesensitive="0" license="MIT">
  <highlighting>
    <list name="statements">
)~" + joined(w.statements, "      <item>", "</item>\n") +
         R"~(    </list>
    <list name="commands">
)~" + joined(w.commands, "      <item>", "</item>\n") +
         R"~(    </list>
    <list name="keywords">
)~" + joined(w.keywords, "      <item>", "</item>\n") +
         R"~(    </list>
    <contexts>
      <context name="Script" attribute="Normal Text" lineEndContext="#stay">
        <DetectChar char="{" attribute="Comment" context="Comment" beginRegion="Comment"/>
        <DetectChar char="&quot;" attribute="String" context="String"/>
        <RegExpr String=")~" + kLabelDefinition + R"~(" attribute="Label" column="0"/>
        <RegExpr String="\b(?:GOTO|GOSUB)(?=[ \t]+[A-Za-z_])" insensitive="true" attribute="Command" context="Jump"/>
        <RegExpr String="\b)~" + kStringVariable + R"~(" attribute="String Variable"/>
        <keyword String="statements" attribute="Statement"/>
        <keyword String="commands" attribute="Command"/>
        <keyword String="keywords" attribute="Keyword"/>
        <RegExpr String="\b[0-9]+(?![A-Za-z0-9_$])" attribute="Number"/>
        <AnyChar String="+-*/=&lt;&gt;" attribute="Operator"/>
      </context>
      <!-- Comments nest; quotes mean nothing inside them. -->
      <context name="Comment" attribute="Comment" lineEndContext="#stay">
        <DetectChar char="{" attribute="Comment" context="Comment" beginRegion="Comment"/>
        <DetectChar char="}" attribute="Comment" context="#pop" endRegion="Comment"/>
      </context>
      <!-- A literal has no escapes, may span lines, and braces in it are text. -->
      <context name="String" attribute="String" lineEndContext="#stay">
        <DetectChar char="&quot;" attribute="String" context="#pop"/>
      </context>
      <context name="Jump" attribute="Normal Text" lineEndContext="#pop" fallthroughContext="#pop">
        <DetectSpaces/>
        <RegExpr String="[A-Za-z_][A-Za-z0-9_]*" attribute="Label" context="#pop"/>
      </context>
    </contexts>
    <itemDatas>
      <itemData name="Normal Text" defStyleNum="dsNormal"/>
      <itemData name="Comment" defStyleNum="dsComment"/>
      <itemData name="String" defStyleNum="dsString"/>
      <itemData name="Number" defStyleNum="dsDecVal"/>
      <itemData name="Statement" defStyleNum="dsKeyword"/>
      <itemData name="Command" defStyleNum="dsFunction"/>
      <itemData name="Keyword" defStyleNum="dsConstant"/>
      <itemData name="Label" defStyleNum="dsPreprocessor"/>
      <itemData name="String Variable" defStyleNum="dsVariable"/>
      <itemData name="Operator" defStyleNum="dsOperator"/>
    </itemDatas>
  </highlighting>
  <general>
    <keywords casesensitive="0"/>
    <comments>
      <comment name="multiLine" start="{" end="}" region="Comment"/>
    </comments>
  </general>
</language>
)~";
}

std::string vimSyntax(const LanguageWords& w) {
  return std::string("\" Vim syntax file\n\" Language: Tavix script\n\" ") + kMadeBy + R"~(
if exists("b:current_syntax")
  finish
endif

" Names are matched without regard to case, as the interpreter matches them;
" "$" belongs to a string variable's name, so "Str$" is no command STR.
syn case ignore
syn iskeyword 48-57,a-z,A-Z,_,$

)~" + vimKeywords("tavixStatement", w.statements) +
         vimKeywords("tavixCommand", w.commands) + vimKeywords("tavixKeyword", w.keywords) + R"~(
syn match tavixNumber /\<\d\+\>/
syn match tavixStringVar /\<\w\+\$/
syn match tavixOperator /[-+*\/=<>]/
syn match tavixLabel /^\h\w*:/
syn match tavixLabel /\%(\<go\%(to\|sub\)\s\+\)\@<=\h\w*/
" A literal has no escapes, may span lines, and braces in it are text;
" comments nest, and quotes mean nothing inside them.
syn region tavixString start=/"/ end=/"/
syn region tavixComment start=/{/ end=/}/ contains=tavixComment

hi def link tavixStatement Statement
hi def link tavixCommand Function
hi def link tavixKeyword Constant
hi def link tavixNumber Number
hi def link tavixStringVar Identifier
hi def link tavixOperator Operator
hi def link tavixLabel Label
hi def link tavixString String
hi def link tavixComment Comment

let b:current_syntax = "tavix"
)~";
}

std::string vimFileTypeDetection() {
  return std::string("\" Tavix scripts. ") + kMadeBy +
         "\nautocmd BufNewFile,BufRead *.tvx,*.TVX setfiletype tavix\n";
}

std::vector<SyntaxFile> syntaxFiles(const LanguageWords& words) {
  return {
      {"gtksourceview/tavix.lang", gtkSourceViewLanguage(words)},
      {"ksyntaxhighlighting/tavix.xml", kateSyntax(words)},
      {"vim/syntax/tavix.vim", vimSyntax(words)},
      {"vim/ftdetect/tavix.vim", vimFileTypeDetection()},
  };
}

}  // namespace highlighting
