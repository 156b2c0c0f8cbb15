// Script forms, and the dialogs that server scripts open.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/VariableRecords.h"

namespace Proto {

/// Opens the window that belongs to a form.
struct ShowFormNtf : Message {
    Text<256> formName;
    uint16_t dataLength;
    Blob<7900> data;
    int8_t compressed;  // non-zero: `data` is deflated

    bool Fields(auto& wire) { return wire(formName, dataLength, Counted(data, dataLength), compressed); }
};

/// Calls a function of a server script.
struct SubmitForm : Message {
    Text<256> formName;
    Text<256> functionName;  // "main" in all native windows
    uint16_t paramCount;
    Array<PARAM_INFO, 100> params;

    bool Fields(auto& wire) { return wire(formName, functionName, paramCount, Counted(params, paramCount)); }
};

/// SubmitForm once the server has sent check data; built by MakeCheckedForm.
struct SubmitForm2 : SubmitForm {
    Bytes<32> checkBytes;

    bool Fields(auto& wire) { return SubmitForm::Fields(wire) && wire(checkBytes); }
};

/// The outcome of a form.
struct SubmitFormAck : Message {
    Text<256> formName;
    Text<256> result;  // empty on success

    bool Fields(auto& wire) { return wire(formName, result); }
};

/// The outcome of a form, with check data for the next one.
struct SubmitFormAck2 : SubmitFormAck {
    Bytes<32> checkData;

    bool Fields(auto& wire) { return SubmitFormAck::Fields(wire) && wire(checkData); }
};

/// Calls a Lua function of the client.
struct RunClientScriptNtf : Message {
    Text<256> scriptName;  // loaded first, unless empty
    Text<256> functionName;
    Text<256> arguments;  // separated by '#'

    bool Fields(auto& wire) { return wire(scriptName, functionName, arguments); }
};

/// Opens an input box.
struct InputDlgReq : Message {
    uint32_t inputBoxId;
    uint32_t param1;
    uint32_t maxChars;
    uint32_t textLength;
    Blob<8000> text;  // the prompt

    bool Fields(auto& wire) { return wire(inputBoxId, param1, maxChars, textLength, Counted(text, textLength)); }
};

/// What the player typed.
struct InputDlgAck : Message {
    uint32_t inputBoxId;
    uint32_t textLength;
    Blob<8000> text;

    bool Fields(auto& wire) { return wire(inputBoxId, textLength, Counted(text, textLength)); }
};

/// Opens a dialog with buttons.
struct MsgDlgReq : Message {
    uint32_t dialogId;
    uint32_t param1;
    uint32_t textLength;
    Blob<8000> text;  // the message, then the buttons marked with '#'

    bool Fields(auto& wire) { return wire(dialogId, param1, textLength, Counted(text, textLength)); }
};

/// Which button the player chose.
struct MsgDlgAck : Message {
    uint32_t dialogId;
    uint8_t buttonIndex;

    bool Fields(auto& wire) { return wire(dialogId, buttonIndex); }
};

/// Opens a web dialog.
struct WebDlgNtf : Message {
    Text<256> param1, param2;
    uint32_t dataLength;
    Blob<2048> data;

    bool Fields(auto& wire) { return wire(param1, param2, dataLength, Counted(data, dataLength)); }
};

/// A picture question.
struct CaptchaReq : Message {
    uint16_t imageParam;  // also masks the points of the answer
    uint16_t param1;
    uint16_t timeLimit;  // seconds
    uint8_t textLength;
    Blob<255> text;
    uint16_t imageLength;
    Blob<4096> image;

    bool Fields(auto& wire)
    {
        return wire(imageParam, param1, timeLimit, textLength, Counted(text, textLength), imageLength,
                    Counted(image, imageLength));
    }
};

/// Answers CaptchaReq. Both cells 255 and no answer ask for a new picture.
struct CaptchaAck : Message {
    uint8_t cell1;
    uint16_t answerLength;
    Blob<256> answer;  // the byte 1, then two masked points as four 32-bit values
    uint8_t cell2;
    uint16_t param1Length;
    Blob<256> param1;

    bool Fields(auto& wire)
    {
        return wire(cell1, answerLength, Counted(answer, answerLength), cell2, param1Length,
                    Counted(param1, param1Length));
    }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// A form with binary parameters.
struct SubmitForm3 : Message {
    uint32_t param1;
    Bytes<256> param2, param3;
    uint16_t paramCount;
    Array<PARAM_INFO2, 100> params;

    bool Fields(auto& wire) { return wire(param1, param2, param3, paramCount, Counted(params, paramCount)); }
};

/// Answers SubmitForm3.
struct SubmitFormAck3 : Message {
    Text<256> param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Opens a web page.
struct OpenWebPageNtf : Message {
    uint32_t dataLength;
    Blob<2048> data;

    bool Fields(auto& wire) { return wire(dataLength, Counted(data, dataLength)); }
};

/// Names a web page.
struct WebPageNtf : Message {
    uint16_t dataLength;
    Blob<1024> data;

    bool Fields(auto& wire) { return wire(dataLength, Counted(data, dataLength)); }
};

/// A picture question, earlier form.
struct VerifyImageQuestion : Message {
    uint16_t imageLength;
    Blob<4096> image;

    bool Fields(auto& wire) { return wire(imageLength, Counted(image, imageLength)); }
};

/// Answers VerifyImageQuestion.
struct VerifyImageAnswer : Message {
    Text<16> answer;

    bool Fields(auto& wire) { return wire(answer); }
};

/// Asks for another picture.
struct VerifyImageReset : Message {};

/// Whether the answer was right.
struct VerifyImageResultNtf : Message {
    uint32_t result;

    bool Fields(auto& wire) { return wire(result); }
};

}  // namespace Proto
