/*
 * Gives the checks and windows one set of constant texts; inline lets the sources that include
 * them share one definition.
 */
#pragma once
// TVX_make's own texts, in one place: the message boxes of its checks and
// step dialogs, both in the window and on standard error.
namespace packaging::maker::text {

inline constexpr char kCaption[] = "TVX_make 2.5 Runtime Creation";
inline constexpr char kNotFound[] = "The selected file was not found. Please try again.";
// Shown for a failed read of the signature or of the reserved word.
inline constexpr char kCannotSeekSignature[] = "Error reading Tavix.EXE file. Cannot move to start of signature.";
// Also the answer to a file too short to hold the signature, or one whose reserved word is not
// zero.
inline constexpr char kNotInterpreter[] = "This is not the Tavix 2.5 interpreter file (TAVIX.EXE)";
inline constexpr char kNoFileSize[] = "Error reading Tavix.EXE file. Cannot obtain the file size.";
inline constexpr char kOverwrite[] = "This file already exists. Overwrite it?";
// Covers a name with no host path as well as an output that could not be begun.
inline constexpr char kOutputNotCreated[] = "Could not open the final Runtime executable file";
inline constexpr char kTemplateNotOpened[] = "Could not open the Tavix interpreter file (TAVIX.EXE)";
// The script opened in checkScript but not again when the image was written.
inline constexpr char kScriptNotOpened[] = "Could not re-open the Tavix script file";
inline constexpr char kWriteFailed[] = "Error writing to final Runtime executable file";
inline constexpr char kInvalidPath[] = "File name or path is invalid";
inline constexpr char kEndQuestion[] = "Do you want to end the program?";
// Must end in exactly one blank: makeFromCommandLine cuts the last character, whatever it is.
inline constexpr char kCreated[] = "Final Runtime EXE file successfully created. ";
inline constexpr char kAnother[] = "Do you want to create another?";

inline constexpr char kHelpCaption[] = "Runtime Creation Program Help";
// The adjacent literals join into one string, so a piece that breaks off in mid-sentence keeps its
// own trailing blank.
inline constexpr char kHelpText[] =
    "To turn a Tavix for Windows program into a standalone executable (.EXE) file that does not need the Tavix 2.5 "
    "interpreter (TAVIX.EXE), follow these steps: \n\n"
    "1. Enter the path and name of the Tavix interpreter (Tavix.EXE).\n\n"
    "2. Enter the name of your Tavix script file (for example, DEMO.TVX).\n\n"
    "3. Enter the name you want to give the final executable file (for example, DEMO.EXE). \n\n"
    "The program will then create the final .EXE file, which you can then run as you would any other Windows "
    "program.";

}  // namespace packaging::maker::text
