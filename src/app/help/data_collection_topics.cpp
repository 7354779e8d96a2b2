/*
 * Supplies the help text of three topics on storing, managing and analysing the monitor data
 * files, each built by Topic from its paragraphs.
 */
#include "app/help/topic_text.h"
#include "app/help/topics.h"

namespace krv::help {

// Says where each monitor's data file is kept, and that the file gains rows of 42 tab-delimited
// columns at every reading.
std::string DataCollectionText() {
  return Topic(
      {
          "  The data of each activity monitor are uploaded to the computer at the end of each reading period and "
          "stored on the hard drive in the \"KRVSystem3Data\" folder, next to the \"KRVSystem3\" application.",
          "  Each monitor has a \"MonitorNN.txt\" file for its data, which grows in length as successive readings "
          "are taken. These ordinary text files are organised as rows of 42 tab-delimited columns and can be "
          "examined or manipulated with any text editor or spreadsheet application.",
      },
      2);
}

// Advises moving the monitor files out of the data folder after each experiment, because they grow
// for as long as the program runs; new files are made at the next reading.
std::string FileManagementText() {
  return Topic(
      {
          "  The \"MonitorNN.txt\" files grow without limit as long as the program runs, and in the end become "
          "unwieldy in size unless they are managed. A good practice is to drag the relevant monitor files out of "
          "the data folder at the conclusion of each experiment and to archive them in another folder named after "
          "the experiment, even on another machine.",
          "  The program then creates new files at the next reading to hold the data of the next experiment.",
      },
      2);
}

// Describes checking the files and extracting data from them with a separate tool, then analysing
// them with user-written programs, spreadsheets or mathematics applications.
std::string DataAnalysisText() {
  return Topic(
      {
          "  Monitor text files that hold the data of a completed experiment should first be processed with the "
          "Tabulor application, to check them for errors and to extract the data set with the precise time "
          "interval and data type to be analysed.",
          "  Such monitor files can then be fed into any number of applications written by users, several of "
          "which are linked from the maker's web site (see Support). The first of these was an outside analysis "
          "package, which is still available from a research institute.",
          "  Since the monitor files are simple tab-delimited text files, they can also be read into any "
          "spreadsheet or mathematics application for direct plotting or analysis.",
      },
      2);
}

}  // namespace krv::help
