#include "support/cartelle_a_parti.h"

#include <zip.h>

#include <stdexcept>

namespace mangora::test {

PartiZip parti_xlsx(const std::string& foglio) {
    const std::string ns = "http://schemas.openxmlformats.org/";
    return {
        {"[Content_Types].xml",
         "<Types xmlns=\"" + ns + "package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
         "</Types>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"" + ns + "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns +
             "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns=\"" + ns + "spreadsheetml/2006/main\" xmlns:r=\"" + ns +
             "officeDocument/2006/relationships\"><sheets><sheet name=\"Foglio1\" sheetId=\"1\" r:id=\"rId7\"/>"
             "</sheets><calcPr calcId=\"191029\"/></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"" + ns + "package/2006/relationships\">"
         "<Relationship Id=\"rId2\" Type=\"" + ns + "officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
         "<Relationship Id=\"rId7\" Type=\"" + ns + "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/sheet1.xml", foglio},
        {"xl/calcChain.xml",
         "<calcChain xmlns=\"" + ns + "spreadsheetml/2006/main\"><c r=\"C204\" i=\"1\"/><c r=\"D204\"/></calcChain>"},
    };
}

PartiZip parti_ods(const std::string& righe) {
    return {
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"META-INF/manifest.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>)"},
        {"content.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">
<office:body><office:spreadsheet><table:table table:name="Foglio1">)" +
             righe + "</table:table></office:spreadsheet></office:body></office:document-content>"},
    };
}

void scrivi_zip(const std::string& percorso, const PartiZip& parti) {
    int errore = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    if (!z) throw std::runtime_error("archivio di prova non creato: " + percorso);
    for (const auto& [nome, testo] : parti)
        zip_file_add(z, nome.c_str(), zip_source_buffer(z, testo.data(), testo.size(), 0), 0);
    if (zip_close(z) != 0) throw std::runtime_error("archivio di prova non scritto: " + percorso);
}

}  // namespace mangora::test
