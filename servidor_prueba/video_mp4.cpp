/*
 * Builds an MP4 in memory from a list of images. The first image's size fixes the parameter sets;
 * each image then becomes one intra-coded slice, whose fields are gathered bit by bit, closed with
 * a stop bit and wrapped as a NAL unit. The slices are joined behind their lengths while their
 * sizes are noted for the index. Boxes are nested from the inside out, and the index is built
 * twice because it stands before the samples and has to hold their offset.
 */
#include "servidor_prueba/video_mp4.h"

#include <QtEndian>

namespace prueba {

namespace {
// An RBSP bit writer with the Exp-Golomb codes of H.264.
class Bits
{
public:
    // Writes the low n bits of valor, highest first; with n at 0 it writes nothing, which ue needs
    // for the value 0.
    void u(quint32 valor, int n)
    {
        for (int i = n - 1; i >= 0; --i)
            bit((valor >> i) & 1);
    }
    // Writes valor + 1 in binary after as many zeros as it has bits beyond the first. For 7, x is
    // 8 and n is 3, so the output is 000 and then 1000.
    void ue(quint32 valor)
    {
        const quint32 x = valor + 1;
        int n = 0;
        while ((x >> n) > 1)
            ++n;
        u(0, n);
        u(x, n + 1);
    }
    // Interleaves the signs before coding: 0, 1, -1, 2, -2 become 0, 1, 2, 3, 4.
    void se(qint32 valor) { ue(valor <= 0 ? quint32(-2 * valor) : quint32(2 * valor - 1)); }
    void alinearConCeros()
    {
        while (m_n != 0)
            bit(0);
    }
    void byte(quint8 b) { u(b, 8); }
    // The stop bit is added even on a byte boundary, so a slice that ends with aligned samples
    // gains a whole byte 0x80.
    QByteArray terminar() // rbsp_trailing_bits
    {
        bit(1);
        alinearConCeros();
        return m_bytes;
    }

private:
    void bit(quint32 b)
    {
        m_actual = quint8((m_actual << 1) | b);
        if (++m_n == 8) {
            m_bytes.append(char(m_actual));
            m_actual = 0;
            m_n = 0;
        }
    }
    QByteArray m_bytes;
    quint8 m_actual = 0;
    int m_n = 0;
};

void u16(QByteArray &b, quint16 v) { char x[2]; qToBigEndian(v, x); b.append(x, 2); }
void u32(QByteArray &b, quint32 v) { char x[4]; qToBigEndian(v, x); b.append(x, 4); }

// The size counts its own 8 header bytes: 4 bytes of content give 12. Exactly four characters of
// tipo are copied.
QByteArray caja(const char *tipo, const QByteArray &contenido)
{
    QByteArray b;
    u32(b, quint32(8 + contenido.size()));
    b.append(tipo, 4);
    return b + contenido;
}

// The version takes the top byte and banderas the 24 bits below, so version 0 with flags 3 gives
// 00 00 00 03.
QByteArray cajaLlena(const char *tipo, quint8 version, quint32 banderas, const QByteArray &contenido)
{
    QByteArray b;
    u32(b, (quint32(version) << 24) | banderas);
    return caja(tipo, b + contenido);
}

QByteArray matriz()
{
    QByteArray b;
    for (quint32 v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        u32(b, v);
    return b;
}

quint8 limitar(int v) { return quint8(qBound(16, v, 235)); } // video range, never a start code
} // namespace

// Puts a 3 after two zero bytes when the next byte is 3 or less, so 00 00 01 becomes 00 00 03 01
// and cannot be read as a start code. The count restarts after each insertion: four zeros become
// 00 00 03 00 00.
QByteArray VideoMp4::nal(quint8 cabecera, const QByteArray &rbsp)
{
    QByteArray salida(1, char(cabecera));
    int ceros = 0;
    for (char c : rbsp) {
        const auto b = quint8(c);
        if (ceros >= 2 && b <= 3) {
            salida.append(char(3));
            ceros = 0;
        }
        salida.append(c);
        ceros = b == 0 ? ceros + 1 : 0;
    }
    return salida;
}

QByteArray VideoMp4::sps(int ancho, int alto)
{
    Bits b;
    b.u(66, 8);   // profile_idc: Baseline
    b.u(0xC0, 8); // constraint_set0 and constraint_set1
    b.u(30, 8);   // level_idc 3.0
    b.ue(0);      // seq_parameter_set_id
    // Gives frame_num 4 bits, the width cuadro writes; the two must change together.
    b.ue(0);      // log2_max_frame_num_minus4
    // With type 2 the output order follows the decoding order, so slice headers carry no order
    // fields.
    b.ue(2);      // pic_order_cnt_type
    b.ue(1);      // max_num_ref_frames
    b.u(0, 1);    // gaps_in_frame_num_value_allowed_flag
    // Sizes are coded in macroblocks minus one: 320 x 240 gives 19 and 14.
    b.ue(quint32(ancho / 16 - 1));
    b.ue(quint32(alto / 16 - 1));
    b.u(1, 1);    // frame_mbs_only_flag
    b.u(1, 1);    // direct_8x8_inference_flag
    b.u(0, 1);    // frame_cropping_flag
    b.u(0, 1);    // vui_parameters_present_flag
    return nal(0x67, b.terminar());
}

QByteArray VideoMp4::pps()
{
    Bits b;
    b.ue(0);   // pic_parameter_set_id
    b.ue(0);   // seq_parameter_set_id
    b.u(0, 1); // entropy_coding_mode_flag: CAVLC
    b.u(0, 1); // bottom_field_pic_order_in_frame_present_flag
    b.ue(0);   // num_slice_groups_minus1
    b.ue(0);   // num_ref_idx_l0_default_active_minus1
    b.ue(0);   // num_ref_idx_l1_default_active_minus1
    b.u(0, 1); // weighted_pred_flag
    b.u(0, 2); // weighted_bipred_idc
    b.se(0);   // pic_init_qp_minus26
    b.se(0);   // pic_init_qs_minus26
    b.se(0);   // chroma_qp_index_offset
    // Because this is 1, each slice header must contain disable_deblocking_filter_idc, as cuadro
    // does.
    b.u(1, 1); // deblocking_filter_control_present_flag
    b.u(0, 1); // constrained_intra_pred_flag
    b.u(0, 1); // redundant_pic_cnt_present_flag
    return nal(0x68, b.terminar());
}

// One slice covers the picture, macroblocks going left to right and top to bottom. Each stores 256
// luma bytes, then 64 Cb and 64 Cr.
QByteArray VideoMp4::cuadro(const QImage &original, int idr)
{
    const QImage imagen = original.convertToFormat(QImage::Format_RGB32);
    Bits b;
    b.ue(0);      // first_mb_in_slice
    b.ue(7);      // slice_type: I, and every slice of the picture is I
    b.ue(0);      // pic_parameter_set_id
    b.u(0, 4);    // frame_num
    b.ue(quint32(idr)); // idr_pic_id: consecutive IDR pictures differ
    b.u(0, 1);    // no_output_of_prior_pics_flag
    b.u(0, 1);    // long_term_reference_flag
    b.se(0);      // slice_qp_delta
    // The value 1 turns the filter off, so decoded samples stay as stored and no filter offsets
    // follow.
    b.ue(1);      // disable_deblocking_filter_idc
    for (int my = 0; my < imagen.height() / 16; ++my) {
        for (int mx = 0; mx < imagen.width() / 16; ++mx) {
            b.ue(25); // mb_type: I_PCM
            // PCM samples must start on a byte boundary. From the second macroblock on, the 9 bits
            // of ue(25) are followed by 7 zeros.
            b.alinearConCeros();
            auto pixel = [&](int x, int y) { return imagen.pixel(mx * 16 + x, my * 16 + y); };
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    const QRgb c = pixel(x, y);
                    // White gives (220 * 255 + 128) / 256 = 219, plus 16 is 235, the top of the
                    // range.
                    b.byte(limitar((66 * qRed(c) + 129 * qGreen(c) + 25 * qBlue(c) + 128) / 256 + 16));
                }
            }
            for (int plano = 0; plano < 2; ++plano) {
                for (int y = 0; y < 8; ++y) {
                    for (int x = 0; x < 8; ++x) {
                        // Chroma has half the resolution: the top left pixel of each 2 x 2 block
                        // stands for all four.
                        const QRgb c = pixel(x * 2, y * 2);
                        // The weights of each plane add up to 0, so any grey gives 128. Pure blue
                        // gives 240 in the first plane, which limitar lowers to 235.
                        const int v = plano == 0 ? (-38 * qRed(c) - 74 * qGreen(c) + 112 * qBlue(c) + 128) / 256 + 128
                                                 : (112 * qRed(c) - 94 * qGreen(c) - 18 * qBlue(c) + 128) / 256 + 128;
                        b.byte(limitar(v));
                    }
                }
            }
        }
    }
    return nal(0x65, b.terminar());
}

// Needs at least one image, since the first sets the size, and a porSegundo above 0, since it
// divides the duration.
QByteArray VideoMp4::escribir(const QList<QImage> &cuadros, int porSegundo)
{
    const int ancho = cuadros.first().width(), alto = cuadros.first().height();
    const QByteArray s = sps(ancho, alto), p = pps();
    QByteArray datos, tamanos;
    for (int i = 0; i < cuadros.size(); ++i) {
        // Images of another size are stretched to the first one's, and i % 2 makes neighbouring
        // idr values differ.
        const QByteArray n = cuadro(cuadros.at(i).scaled(ancho, alto), i % 2);
        u32(datos, quint32(n.size())); // samples hold NAL units with 4-byte lengths
        datos += n;
        u32(tamanos, quint32(4 + n.size()));
    }
    const auto muestras = quint32(cuadros.size());

    QByteArray avcC;
    avcC += char(1);
    // Skips the NAL header byte.
    avcC += s.mid(1, 3); // profile, compatibility, level
    avcC += char(0xFF);  // 4-byte lengths
    avcC += char(0xE1);  // one SPS
    u16(avcC, quint16(s.size()));
    avcC += s;
    avcC += char(1);
    u16(avcC, quint16(p.size()));
    avcC += p;

    QByteArray avc1(6, 0);
    u16(avc1, 1); // data_reference_index
    avc1 += QByteArray(16, 0);
    u16(avc1, quint16(ancho));
    u16(avc1, quint16(alto));
    u32(avc1, 0x00480000);
    u32(avc1, 0x00480000);
    u32(avc1, 0);
    u16(avc1, 1);
    avc1 += QByteArray(32, 0);
    u16(avc1, 0x0018);
    u16(avc1, 0xFFFF);
    avc1 += caja("avcC", avcC);

    // In thousandths of a second, the time scale written in mvhd: 45 frames at 30 per second give
    // 1500.
    const quint32 duracion = muestras * 1000 / quint32(porSegundo);
    // The offset takes four bytes whatever its value, so the result has the same length for any
    // argument; the two calls below depend on that.
    auto moov = [&](quint32 desplazamiento) {
        QByteArray mvhd, tkhd, mdhd, hdlr, stsd, stts, stsc, stsz, stco, vmhd, dref;
        u32(mvhd, 0); u32(mvhd, 0); u32(mvhd, 1000); u32(mvhd, duracion);
        u32(mvhd, 0x00010000); u16(mvhd, 0x0100); mvhd += QByteArray(10, 0);
        mvhd += matriz(); mvhd += QByteArray(24, 0); u32(mvhd, 2);
        u32(tkhd, 0); u32(tkhd, 0); u32(tkhd, 1); u32(tkhd, 0); u32(tkhd, duracion);
        tkhd += QByteArray(8, 0); u16(tkhd, 0); u16(tkhd, 0); u16(tkhd, 0); u16(tkhd, 0);
        tkhd += matriz(); u32(tkhd, quint32(ancho) << 16); u32(tkhd, quint32(alto) << 16);
        // The time scale is the frame rate, so each sample lasts one unit and stts needs a single
        // entry.
        u32(mdhd, 0); u32(mdhd, 0); u32(mdhd, quint32(porSegundo)); u32(mdhd, muestras);
        u16(mdhd, 0x55C4); u16(mdhd, 0); // language "und"
        u32(hdlr, 0); hdlr += "vide"; hdlr += QByteArray(12, 0); hdlr += QByteArray("VideoHandler", 13);
        u32(stsd, 1); stsd += caja("avc1", avc1);
        u32(stts, 1); u32(stts, muestras); u32(stts, 1);
        // All samples form one chunk, which is why stco holds a single offset.
        u32(stsc, 1); u32(stsc, 1); u32(stsc, muestras); u32(stsc, 1);
        u32(stsz, 0); u32(stsz, muestras); stsz += tamanos;
        u32(stco, 1); u32(stco, desplazamiento);
        vmhd += QByteArray(8, 0);
        u32(dref, 1); dref += cajaLlena("url ", 0, 1, {});
        const QByteArray stbl = caja("stbl", cajaLlena("stsd", 0, 0, stsd) + cajaLlena("stts", 0, 0, stts)
                                                 + cajaLlena("stsc", 0, 0, stsc) + cajaLlena("stsz", 0, 0, stsz)
                                                 + cajaLlena("stco", 0, 0, stco));
        const QByteArray minf = caja("minf", cajaLlena("vmhd", 0, 1, vmhd)
                                                 + caja("dinf", cajaLlena("dref", 0, 0, dref)) + stbl);
        const QByteArray mdia = caja("mdia", cajaLlena("mdhd", 0, 0, mdhd) + cajaLlena("hdlr", 0, 0, hdlr) + minf);
        return caja("moov", cajaLlena("mvhd", 0, 0, mvhd) + caja("trak", cajaLlena("tkhd", 0, 3, tkhd) + mdia));
    };
    QByteArray ftyp = "isom";
    u32(ftyp, 0x200);
    ftyp += "isomiso2avc1mp41";
    ftyp = caja("ftyp", ftyp);
    // Built with offset 0 only to measure it; the first sample lies 8 bytes further, after the
    // mdat header.
    const QByteArray cabeza = ftyp + moov(0);
    return ftyp + moov(quint32(cabeza.size() + 8)) + caja("mdat", datos);
}

} // namespace prueba
